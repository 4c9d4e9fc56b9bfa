// The main-thread queue: work posted from many threads runs exactly once, in the
// order each thread posted it, and only on the thread that runs the updates.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "game/kit/Loom.h"

namespace emberdeck {
namespace {

// Posting and updating overlap here, so the queue is exercised while other threads are still
// adding to it. Each item carries its own index, which lets the check at the end prove count and
// order per thread; nothing is claimed about how the threads interleave.
TEST(LoomTest, EightThreadsPostingWhileTheMainThreadUpdates) {
    constexpr int kThreads = 8;
    constexpr int kItems = 10000;
    // Must exist before the threads start: the posting calls are static and reach the live queue,
    // and work posted without one is dropped.
    Loom loom(0);
    // Touched by the actions only, which run on this thread: no lock needed.
    std::vector<std::vector<int>> seen(kThreads);
    const auto mainThread = std::this_thread::get_id();
    bool offThread = false;
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kItems; ++i) {
                // The thread number is captured by copy because the loop variable changes and dies
                // while actions are still queued; the item number travels as the argument instead.
                Loom::AddToQueueNoDelay(
                    [&, t](const std::any& p) {
                        offThread |= std::this_thread::get_id() != mainThread;
                        seen[t].push_back(std::any_cast<int>(p));
                    },
                    i);
            }
            // Counted only after the thread's last post, so once all eight are in, nothing more
            // can arrive.
            finished.fetch_add(1);
        });
    double time = 0;
    int updates = 0;
    while (finished.load() < kThreads) {
        loom.Update(time += 1.0 / 60);
        ++updates;
    }
    for (auto& th : threads)
        th.join();
    // Items posted after the loop's last update would still be waiting; this update runs them
    // before the checks.
    loom.Update(time += 1.0 / 60);
    EXPECT_FALSE(offThread);
    EXPECT_GT(updates, 0);
    for (int t = 0; t < kThreads; ++t) {
        // Fatal on a wrong size, because the loop below indexes up to kItems.
        ASSERT_EQ(static_cast<int>(seen[t].size()), kItems) << "thread " << t;
        for (int i = 0; i < kItems; ++i)
            ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
    EXPECT_EQ(loom.PendingCount(), 0);
}

// No update runs while the threads post, so game time stays 0 and all 4 x 2000 = 8000 items fall
// due at 0.5.
TEST(LoomTest, DelayedItemsFromManyThreadsRunOnceWhenDue) {
    Loom loom(0);
    std::atomic<int> runs{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i)
                Loom::AddToQueueHasDelay([&](const std::any&) { runs.fetch_add(1); }, {}, 0.5f);
        });
    for (auto& th : threads)
        th.join();
    loom.Update(0.49);
    EXPECT_EQ(runs.load(), 0);
    // The due time itself counts as due: 0.49 ran nothing, exactly 0.5 runs them all.
    loom.Update(0.5);
    EXPECT_EQ(runs.load(), 8000);
    loom.Update(1.0);
    EXPECT_EQ(runs.load(), 8000);
}

// The queue starts at game time 10, so a 0.5 s delay is due at 10.5, not 0.5. A delay of 0 behaves
// like the call without delay.
TEST(LoomTest, NoDelayRunsInTheNextUpdateAndHalfASecondWaitsForGameTime) {
    Loom loom(10);
    std::vector<std::string> ran;
    Loom::AddToQueueHasDelay([&](const std::any&) { ran.push_back("now"); }, {}, 0);
    Loom::AddToQueueHasDelay(
        [&](const std::any& p) { ran.push_back(std::any_cast<std::string>(p)); },
        std::string("later"), 0.5f);
    loom.Update(10.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    loom.Update(10.4);
    EXPECT_EQ(ran.size(), 1u);
    loom.Update(10.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "later"}));
}

TEST(LoomTest, WorkPostedDuringABatchWaitsForTheNextUpdate) {
    Loom loom(0);
    int outer = 0, inner = 0, delayedInner = 0;
    // The actions posted inside run neither in this batch nor immediately, so an action that
    // reposts itself cannot keep one update going for ever.
    Loom::AddToQueueNoDelay([&](const std::any&) {
        ++outer;
        Loom::AddToQueueNoDelay([&](const std::any&) { ++inner; });
        Loom::AddToQueueHasDelay([&](const std::any&) { ++delayedInner; }, {}, 0.01f);
    });
    loom.Update(1);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(delayedInner, 0);  // posted at game time 1, due at 1.01
    loom.Update(1.02);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(delayedInner, 1);
}

TEST(LoomTest, AFailingActionDoesNotStopTheBatch) {
    Loom loom(0);
    int after = 0;
    // No argument is given, so the cast meets an empty std::any and throws std::bad_any_cast. The
    // exception must stay inside the update for the second action to run.
    Loom::AddToQueueNoDelay(
        [](const std::any& p) { (void)std::any_cast<int>(p); });  // throws: no int
    Loom::AddToQueueNoDelay([&](const std::any&) { ++after; });
    loom.Update(0);
    EXPECT_EQ(after, 1);
}

// A host answers on its own threads and does not know when the game ends: a post
// that races the queue's end is dropped, never written into the queue as it is freed
// (AddressSanitizer sees the write when it happens).
TEST(LoomTest, PostsRacingTheQueuesEndAreDroppedSafely) {
    std::atomic<bool> stop{false};
    std::atomic<long> posted{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < 3; ++t)
        posters.emplace_back([&] {
            while (!stop.load()) {
                Loom::AddToQueueNoDelay([](const std::any&) {}, 1);
                Loom::AddToQueueHasDelay([](const std::any&) {}, {}, 0.5f);
                posted.fetch_add(1);
            }
        });
    while (posted.load() < 100)
        std::this_thread::yield();
    // Queues come and go while the posts pour in, for a good many of both.
    int ran = 0, round = 0;
    for (; round < 3000 || (posted.load() < 50000 && round < 1000000); ++round) {
        auto loom = std::make_unique<Loom>(round);
        Loom::AddToQueueNoDelay([&](const std::any&) { ++ran; });
        loom->Update(round);
        if (round % 2)
            loom->Close();  // the game began to end: the posts go nowhere from here
        loom.reset();
    }
    stop = true;
    for (auto& th : posters)
        th.join();
    EXPECT_EQ(ran, round);
    EXPECT_EQ(Loom::Current(), nullptr);
}

TEST(LoomTest, AClosedQueueTakesNothingMore) {
    Loom loom(0);
    int ran = 0;
    Loom::AddToQueueNoDelay([&](const std::any&) { ++ran; });
    loom.Close();
    EXPECT_EQ(Loom::Current(), nullptr);
    Loom::AddToQueueNoDelay([&](const std::any&) { ++ran; });
    Loom::AddToQueueHasDelay([&](const std::any&) { ++ran; }, {}, 0.1f);
    EXPECT_EQ(loom.PendingCount(), 1);
}

TEST(LoomTest, WithoutAGameWorkIsDroppedNotCrashed) {
    // Precondition: the looms of other tests are locals and have ended with them.
    ASSERT_EQ(Loom::Current(), nullptr);
    int ran = 0;
    Loom::AddToQueueNoDelay([&](const std::any&) { ++ran; });
    // A queue created afterwards does not inherit the earlier post.
    Loom loom(0);
    loom.Update(1);
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace emberdeck
