// A game killed in the middle of saving: the next start must find one whole
// save, never the stacks of one save with the year or gold of another, and
// every frame's progress that was committed before the kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/log/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/TempFolder.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {
namespace {

// The table of the scripted game after `step` saves: the stack count and sizes
// change every step, and every card carries the step, so cards of two saves
// cannot pass for one.
std::vector<CardGroup> TableAt(int step) {
    // The count runs from 1 to 37 and then drops back: step 36 has 37 stacks, step 37 has one. A
    // save that left old stack keys in place would show up here as extra stacks.
    std::vector<CardGroup> stacks(1 + step % 37);
    for (size_t i = 0; i < stacks.size(); ++i) {
        const int size = 1 + static_cast<int>((step + i) % 5);
        for (int j = 0; j < size; ++j) {
            CardData c;
            c.id = 1000 + static_cast<int>(i);
            // These coordinates are multiples of 0.25, which a float holds exactly and three
            // decimals can spell, so the test can compare cards with plain equality after a round
            // trip.
            c.pos = {static_cast<float>(i) * 0.5f - 4, static_cast<float>(j) * -0.25f, 0};
            c.blood = step;
            c.provideFood = j;
            c.diePersonId = 1000;
            // The first card of a stack carries the gathering values. The rest use -1 with an
            // amount of 0, because an amount stored beside -1 reads back as 0.
            c.lowMadeCfgId = j == 0 ? step % 11 : -1;
            c.lowRemainAmount = j == 0 ? 1 + step % 4 : 0;
            stacks[i].cardsData.push_back(c);
        }
    }
    return stacks;
}

float TimerAt(int step) {
    // The timer wraps at 180, so step 241 gives 180.75 - 180 = 0.75.
    return std::fmod(step * 0.75f, 180.0f);
}
int GoldAt(int step) {
    return step * 3;
}

struct Script {
    int step = 0;
    SaveLinks Links() {
        SaveLinks l;
        l.tableStacks = [this] { return TableAt(step); };
        l.spendDays = [this] { return step; };
        l.yearTimer = [this] { return TimerAt(step); };
        l.goldAmount = [this] { return GoldAt(step); };
        return l;
    }
};

// The child: continues the saved game and saves at every step until it is killed.
[[noreturn]] void PlayAndSaveForever(const std::string& path, int readyFd) {
    ember::Log::SetQuiet(true);
    ember::SqliteStore store(path);
    Script script;
    LocalDataMgr mgr(store, script.Links());
    // With no save the day count is -1, so the first child starts from 0 and saves step 1. Later
    // children go on from the last step that reached the file.
    script.step = std::max(0, mgr.GetGameDays());
    bool told = false;
    while (true) {
        ++script.step;
        // _exit ends the forked child without running the exit handlers and buffers it inherited
        // from the test process. The parent sees a normal exit and fails the round.
        if (!mgr.SaveGameData())
            _exit(3);
        // The byte is sent after the first finished save, so the parent kills a child that has
        // already moved the game on by at least one step.
        if (!told) {
            char c = 1;
            if (write(readyFd, &c, 1) != 1)
                _exit(4);
            told = true;
        }
    }
}

TEST(SaveCrash, EveryKillLeavesOneWholeGame) {
    const ember::TempFolder folder("ember_save_crash");
    const std::filesystem::path& dir = folder.Path();
    const std::string path = (dir / "emberdeck.db").string();

    const unsigned seed =
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937 rng(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::uniform_int_distribution<int> delayUs(0, 20000);

    int lastStep = 0;
    for (int round = 0; round < 100; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // No store is open in the parent at this point: the one from the previous round closed at
        // the end of the loop body, so the child inherits no database connection.
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            PlayAndSaveForever(path, fds[1]);
        }
        // The parent must drop its own write end. Otherwise the read below would wait forever when
        // the child dies before reporting, instead of returning 0.
        close(fds[1]);
        char c = 0;
        ASSERT_EQ(read(fds[0], &c, 1), 1) << "the child never saved (round " << round << ")";
        close(fds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        // Waiting ensures the child is gone, with its hold on the file, before the store is opened
        // again.
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;

        ember::Log::Clear();
        ember::SqliteStore store(path);
        ASSERT_TRUE(store.IsOpen());
        Script none;
        LocalDataMgr mgr(store, none.Links());
        ASSERT_TRUE(mgr.IsSavedGameDays()) << "round " << round;
        const int step = mgr.GetGameDays();
        // Strictly greater, because the child began at the last step and completed one more save
        // before the kill. An equal step would mean a finished save was lost.
        ASSERT_GT(step, lastStep) << "round " << round;
        lastStep = step;
        EXPECT_EQ(mgr.GetLastCountTimer(), TimerAt(step)) << "round " << round;
        EXPECT_EQ(mgr.GetGoldAmount(), GoldAt(step)) << "round " << round;
        LD_Card reader;
        reader.ReadData();
        const std::vector<CardGroup> expected = TableAt(step);
        // The sizes must match before the loop indexes both lists.
        ASSERT_EQ(reader.groupsCardDataList.size(), expected.size()) << "round " << round;
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(reader.groupsCardDataList[i].cardsData, expected[i].cardsData)
                << "round " << round << " stack " << i;
        EXPECT_TRUE(ember::Log::Errors().empty());
    }
    std::cout << "[ info ] 100 kills, the game reached save " << lastStep << "\n";
}

// The child: every frame raises a best and a kill counter together and commits
// them with the frame, then tells the parent which frame it finished.
[[noreturn]] void PlayFramesForever(const std::string& path, int reportFd) {
    ember::Log::SetQuiet(true);
    ember::SqliteStore store(path);
    Script script;
    LocalDataMgr mgr(store, script.Links());
    int frame = mgr.achieveData.GetAchieveMaxFinishAmount(601);
    while (true) {
        ++frame;
        mgr.achieveData.SetAchieveMaxFinishAmount(601, frame);
        mgr.killMonsterData.CountMonsterKillAmount(8005);
        if (!mgr.CommitFrame())
            _exit(3);
        if (write(reportFd, &frame, sizeof frame) != sizeof frame)
            _exit(4);
    }
}

TEST(SaveCrash, ProgressOfEveryFinishedFrameOutlivesAKill) {
    const ember::TempFolder folder("ember_progress_crash");
    const std::string path = (folder.Path() / "emberdeck.db").string();
    const unsigned seed =
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937 rng(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::uniform_int_distribution<int> delayUs(0, 5000);

    int lastBest = 0;
    for (int round = 0; round < 40; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            PlayFramesForever(path, fds[1]);
        }
        close(fds[1]);
        int reported = 0;
        ASSERT_EQ(read(fds[0], &reported, sizeof reported), ssize_t(sizeof reported));
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own: " << status;
        // The last frame the child finished before it died.
        int frame = 0;
        while (read(fds[0], &frame, sizeof frame) == ssize_t(sizeof frame))
            reported = frame;
        close(fds[0]);

        ember::Log::Clear();
        ember::SqliteStore store(path);
        ASSERT_TRUE(store.IsOpen());
        Script none;
        LocalDataMgr mgr(store, none.Links());
        const int best = mgr.achieveData.GetAchieveMaxFinishAmount(601);
        EXPECT_GE(best, reported) << "round " << round << ": a finished frame was lost";
        EXPECT_GE(best, lastBest) << "round " << round;
        // The best and the counter went in by the same commits.
        EXPECT_EQ(store.GetInt("P1_KillMonster_8005"), best) << "round " << round;
        lastBest = best;
        EXPECT_TRUE(ember::Log::Errors().empty());
    }
}

}  // namespace
}  // namespace emberdeck
