// Closing the window mid-year keeps the year's progress; closing it while the
// year's end is being settled keeps the save made at the last new year.
#include "EconomyFixture.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/start/GameMgr.h"
#include "game/view/tutorial/TutorialMgr.h"

namespace emberdeck::test {
namespace {

class QuitSave : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Cards({{1000, 1, 0, 2}, {2001, 1, 3}});  // a person who eats 2, and food of 3
        Start();
        Make(1000, {0, 0, 0});
    }
};

TEST_F(QuitSave, ClosingMidYearSavesTheTableAndTheYearsTime) {
    Run(12);
    Make(2001, {1, 0, 0});
    Run(1);
    EXPECT_FALSE(LocalDataMgr::Ins->IsSavedGameDays());
    ASSERT_TRUE(game->SaveOnQuit());
    EXPECT_EQ(LocalDataMgr::Ins->GetGameDays(), 1);
    EXPECT_NEAR(LocalDataMgr::Ins->GetLastCountTimer(), 13, 3 * kStep);
    // Continuing brings back both cards and the year where it was.
    GameMgr::Ins->ReturnToLogin();
    GameMgr::Ins->InitShow();
    GameMgr::Ins->StartLastGame();
    EXPECT_EQ(CountOf(1000), 1);
    EXPECT_EQ(CountOf(2001), 1);
    EXPECT_NEAR(GameTimerMgr::Ins->countCurYearTime, 13, 3 * kStep);
}

TEST_F(QuitSave, NothingIsSavedWhileTheYearEndsOffTheTableOrInTheTutorial) {
    EndYear();
    Frames(2);  // the meal has begun: the clock is stopped
    EXPECT_FALSE(game->SaveOnQuit());
    EXPECT_FALSE(LocalDataMgr::Ins->IsSavedGameDays());

    GameMgr::Ins->ReturnToLogin();
    EXPECT_FALSE(game->SaveOnQuit());

    GameMgr::Ins->StartNewGame();
    Run(1);
    TutorialMgr::Ins->isShowing = true;
    EXPECT_FALSE(game->SaveOnQuit());
    TutorialMgr::Ins->isShowing = false;
    EXPECT_TRUE(game->SaveOnQuit());
}

}  // namespace
}  // namespace emberdeck::test
