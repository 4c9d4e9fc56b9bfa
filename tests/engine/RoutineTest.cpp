// Routines: first step inside Start, one step per frame, stop, owner destruction,
// self-destruction and waiting for another routine.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"

using namespace ember;

namespace {

// Runs small coroutines under a RoutineScheduler and checks the exact order of the words they push
// into a shared log. Start runs a routine up to its first wait, and each later Frame gives the
// waiting ones a pass before the world ends its frame. The world reports destroyed nodes to the
// scheduler, which then stops the routines they own. The helper routines take the log by
// reference, so it has to outlive them.
struct Routines : ::testing::Test {
    World world;
    RoutineScheduler routines;
    std::vector<std::string> log;
    Routines() {
        world.OnNodeDestroyed([this](Node* n) { routines.StopAll(n); });
    }
    void Frame() {
        routines.StepAll();
        world.EndFrame();
    }
};

// The name is taken by value because the coroutine still reads it after the caller's temporary is
// gone. With steps = 2 the log gets "a0" in Start, "a1" in the first pass and "a end" in the
// second.
Routine Count(std::vector<std::string>& log, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        log.push_back(name + std::to_string(i));
        co_await NextFrame{};
    }
    log.push_back(name + " end");
}

// Lives inside a coroutine's frame, so its destructor marks the moment that frame is destroyed,
// even when the body does not run to its end.
struct Guard {
    std::vector<std::string>& log;
    ~Guard() { log.push_back("freed"); }
};

// Has no way out of its loop: it ends only by being stopped, directly or through its owner.
Routine Forever(std::vector<std::string>& log) {
    Guard g{log};
    while (true) {
        log.push_back("tick");
        co_await NextFrame{};
    }
}

Routine DestroyOwner(World& world, Node* owner, std::vector<std::string>& log) {
    log.push_back("before");
    co_await NextFrame{};
    // This stops the very routine that is running, through the fixture's hook. The node's name is
    // read afterwards, so both the node and this coroutine's frame must last until the next wait.
    world.Destroy(owner);
    // The rest of this step still runs on live memory.
    log.push_back("after " + owner->Name());
    co_await NextFrame{};
    log.push_back("never");
}

Routine WaitFor(RoutineHandle other, std::vector<std::string>& log) {
    log.push_back("wait");
    co_await other;
    log.push_back("resumed");
}

}  // namespace

TEST_F(Routines, StartRunsTheFirstStepAtOnceThenOnePerFrame) {
    Node* owner = world.Root()->AddChild<Node>("owner");
    RoutineHandle h = routines.Start(owner, Count(log, "a", 2));
    EXPECT_EQ(log, (std::vector<std::string>{"a0"}));
    EXPECT_TRUE(routines.IsRunning(h));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1"}));
    Frame();
    EXPECT_EQ(log.back(), "a end");
    EXPECT_FALSE(routines.IsRunning(h));
    EXPECT_EQ(routines.Count(), 0);
}

TEST_F(Routines, RoutineStartedDuringAPassStepsInStartThenNextFrame) {
    Node* owner = world.Root()->AddChild<Node>("owner");
    // The lambda captures nothing and gets everything as parameters: those live in the coroutine's
    // frame, while captures would stay in the closure object.
    auto spawner = [](RoutineScheduler& rs, Node* o, std::vector<std::string>& log) -> Routine {
        co_await NextFrame{};
        rs.Start(o, Count(log, "child", 3));
        log.push_back("spawned");
    };
    routines.Start(owner, spawner(routines, owner, log));
    Frame();
    // No "child1" yet: the child had its first step inside Start and is left out of the rest of
    // this pass.
    EXPECT_EQ(log, (std::vector<std::string>{"child0", "spawned"}));
    Frame();
    EXPECT_EQ(log.back(), "child1");
}

TEST_F(Routines, StopByHandleAndOwnerDestructionEndRoutinesAndFreeTheirFrames) {
    Node* owner = world.Root()->AddChild<Node>("owner");
    RoutineHandle a = routines.Start(owner, Forever(log));
    routines.Stop(a);
    EXPECT_FALSE(routines.IsRunning(a));
    Frame();
    // One "tick" only: the stopped routine gets no step in the frame that follows.
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "freed"}));

    log.clear();
    RoutineHandle b = routines.Start(owner, Forever(log));
    RoutineHandle c = routines.Start(owner, Forever(log));
    Frame();
    world.Destroy(owner);
    EXPECT_FALSE(routines.IsRunning(b));
    EXPECT_FALSE(routines.IsRunning(c));
    // The refused routine's body does not run at all, so it adds neither a "tick" nor a "freed" to
    // the log checked below.
    EXPECT_FALSE(routines.Start(owner, Forever(log)));  // nothing starts on a destroyed owner
    Frame();
    // Two ticks from the starts and two from the frame, then one "freed" for each routine.
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "tick", "tick", "freed", "freed"}));
    routines.Stop(RoutineHandle(9999));  // unknown handles are ignored
}

TEST_F(Routines, ARoutineMayDestroyItsOwnOwnerOrStopItself) {
    Node* owner = world.Root()->AddChild<Node>("card");
    RoutineHandle h = routines.Start(owner, DestroyOwner(world, owner, log));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after card"}));
    EXPECT_FALSE(routines.IsRunning(h));

    log.clear();
    Node* other = world.Root()->AddChild<Node>("other");
    // Passed by reference because the handle exists only once Start returns; the routine first
    // reads it after a wait, when it has been assigned.
    RoutineHandle self;
    auto stopper = [](RoutineScheduler& rs, RoutineHandle& me,
                      std::vector<std::string>& log) -> Routine {
        co_await NextFrame{};
        // Stopping itself does not cut the step short: the line after it still runs, and the next
        // wait is the last.
        rs.Stop(me);
        log.push_back("stopped myself");
        co_await NextFrame{};
        log.push_back("never");
    };
    self = routines.Start(other, stopper(routines, self, log));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"stopped myself"}));
}

TEST_F(Routines, WaitingForAnotherRoutineResumesAfterItEnds) {
    Node* owner = world.Root()->AddChild<Node>("owner");
    RoutineHandle worker = routines.Start(owner, Count(log, "w", 2));
    routines.Start(owner, WaitFor(worker, log));
    EXPECT_EQ(log, (std::vector<std::string>{"w0", "wait"}));
    Frame();  // w1
    EXPECT_EQ(log.back(), "w1");
    Frame();  // worker ends first in start order, the waiter resumes in the same pass
    EXPECT_EQ(log, (std::vector<std::string>{"w0", "wait", "w1", "w end", "resumed"}));

    // Waiting on something already over goes straight on.
    log.clear();
    // A routine may also start without an owner. Since the worker is over, the wait does not
    // suspend and both words come from Start itself.
    routines.Start(nullptr, WaitFor(worker, log));
    EXPECT_EQ(log, (std::vector<std::string>{"wait", "resumed"}));
}

TEST_F(Routines, ARoutineThatThrowsEndsWithALoggedErrorAndTheOthersGoOn) {
    Node* owner = world.Root()->AddChild<Node>("owner");
    auto thrower = [](std::vector<std::string>& log) -> Routine {
        co_await NextFrame{};
        log.push_back("about to fail");
        throw std::runtime_error("no such card");
    };
    // Silences the error this test provokes; clearing the log makes sure the message found later
    // comes from here.
    Log::SetQuiet(true);
    Log::Clear();
    RoutineHandle bad = routines.Start(owner, thrower(log));
    RoutineHandle good = routines.Start(owner, Count(log, "g", 3));
    Frame();
    EXPECT_FALSE(routines.IsRunning(bad));
    EXPECT_TRUE(routines.IsRunning(good));
    EXPECT_TRUE(Log::Contains("no such card"));
    // The good routine was started after the bad one, so "g1" behind "about to fail" shows that
    // the pass went on past the exception.
    EXPECT_EQ(log, (std::vector<std::string>{"g0", "about to fail", "g1"}));
    Log::SetQuiet(false);
}

// A routine that starts a helper and waits for it comes on in the pass in which the
// helper ends, so a chain of waits costs no frame per link.
TEST_F(Routines, AChainOfWaitsResumesInThePassTheLastLinkEnds) {
    Node* owner = world.Root()->AddChild<Node>("owner");
    auto outer = [](RoutineScheduler& rs, Node* o, std::vector<std::string>& log) -> Routine {
        auto middle = [](RoutineScheduler& rs, Node* o, std::vector<std::string>& log) -> Routine {
            // Each Start runs the next link at once, so "inner0" is logged before either outer
            // routine gets to wait.
            co_await rs.Start(o, Count(log, "inner", 1));
            log.push_back("middle end");
        };
        co_await rs.Start(o, middle(rs, o, log));
        log.push_back("outer end");
    };
    routines.Start(owner, outer(routines, owner, log));
    EXPECT_EQ(log, (std::vector<std::string>{"inner0"}));
    EXPECT_EQ(routines.Count(), 3);
    Frame();
    // The waiters were started before the routine they wait for, yet all three finish in one pass:
    // each end wakes the next link up.
    EXPECT_EQ(log, (std::vector<std::string>{"inner0", "inner end", "middle end", "outer end"}));
    EXPECT_EQ(routines.Count(), 0);
}

// Ending the awaited one by handle or with its owner wakes the waiter in that pass too;
// a waiter stopped first never resumes, and one started during the pass keeps to the
// next frame.
TEST_F(Routines, StoppingTheAwaitedWakesItsWaitersButNotStoppedOrNewOnes) {
    Node* owner = world.Root()->AddChild<Node>("owner");
    Node* workerOwner = world.Root()->AddChild<Node>("worker");
    RoutineHandle worker;
    auto stopper = [](RoutineScheduler& rs, RoutineHandle& w, std::vector<std::string>& log,
                      Node* o) -> Routine {
        co_await NextFrame{};
        // Started before the Stop, so w still names a running routine and this waiter really
        // suspends.
        rs.Start(o, WaitFor(w, log));  // first step "wait" now, resumes next frame
        rs.Stop(w);
    };
    // An empty handle names no routine, so waiting on it goes straight on.
    RoutineHandle early = routines.Start(owner, WaitFor(RoutineHandle(), log));  // ends at once
    EXPECT_FALSE(routines.IsRunning(early));
    log.clear();
    RoutineHandle w1 = routines.Start(owner, WaitFor(RoutineHandle(999), log));  // unknown: on
    EXPECT_FALSE(routines.IsRunning(w1));
    log.clear();
    worker = routines.Start(workerOwner, Forever(log));
    routines.Start(owner, WaitFor(worker, log));
    RoutineHandle dropped = routines.Start(owner, WaitFor(worker, log));
    // Leaves one waiter from before the pass, so a second "resumed" in the next frame's log would
    // give this one away.
    routines.Stop(dropped);
    routines.Start(owner, stopper(routines, worker, log, owner));
    log.clear();
    Frame();
    // The worker ticks first, then the stopper starts the new waiter ("wait") and stops the
    // worker; the old waiter resumes, and only then is the worker's frame freed.
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "wait", "resumed", "freed"}));
    Frame();
    // The waiter started during the last pass gets its turn here, and no routine is left.
    EXPECT_EQ(log.back(), "resumed");
    EXPECT_EQ(routines.Count(), 0);

    log.clear();
    worker = routines.Start(workerOwner, Forever(log));
    auto destroyer = [](World& world, Node* o) -> Routine {
        co_await NextFrame{};
        // Ends the worker through its owner rather than its handle; the waiter belongs to another
        // node, so it survives to resume.
        world.Destroy(o);
    };
    routines.Start(owner, WaitFor(worker, log));
    routines.Start(owner, destroyer(world, workerOwner));
    log.clear();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "resumed", "freed"}));
}
