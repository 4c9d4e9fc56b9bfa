// Closing the window mid-year keeps the year's progress, in the selling phase it keeps
// that phase, and in the new-year notice the year it begins; closing it while the meal
// or game over settles the year keeps the save made as the year ran out, so the game
// continues into that year's end and its meal.
#include "EconomyFixture.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/economy/NewYearPanel.h"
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

TEST_F(QuitSave, ClosingInTheSellingPhaseOrTheNewYearNoticeNeverEatsTheMealAgain) {
    for (int i = 0; i < 20; ++i)
        Make(2001, {-3.0f + 0.3f * i, 0.5f, 0});
    auto continueGame = [&] {
        GameMgr::Ins->ReturnToLogin();
        GameMgr::Ins->InitShow();
        GameMgr::Ins->StartLastGame();
        Frames(2);
    };
    EndYear();
    ASSERT_TRUE(RunUntil([] { return YearMeal::Ins->isSellingCards; }, 10));
    ASSERT_EQ(GameDataMgr::Ins->foodAmount, 58);  // the meal took 2 of 60: 21 cards still

    ASSERT_TRUE(game->SaveOnQuit());
    EXPECT_TRUE(LocalDataMgr::Ins->IsSavedInSellingPhase());
    continueGame();
    EXPECT_TRUE(YearMeal::Ins->isSellingCards);
    EXPECT_EQ(GameTimerMgr::Ins->spendDays, 1);
    EXPECT_EQ(GameDataMgr::Ins->foodAmount, 58);
    EXPECT_EQ(CountOf(1000), 1);

    // Selling one card brings the new-year notice; closing then begins the year.
    CardLifeLogic::Ins->DestroyACardSelf(CardsOf(2001).back());
    NewYearPanel& notice = *GameUIMgr::Ins->newYearPanel;
    ASSERT_TRUE(notice.IsShowing());
    const int food = GameDataMgr::Ins->foodAmount;
    ASSERT_TRUE(game->SaveOnQuit());
    EXPECT_FALSE(notice.IsShowing());
    EXPECT_EQ(LocalDataMgr::Ins->GetGameDays(), 2);
    EXPECT_EQ(LocalDataMgr::Ins->GetLastCountTimer(), 0);
    EXPECT_FALSE(LocalDataMgr::Ins->IsSavedInSellingPhase());
    continueGame();
    EXPECT_EQ(GameTimerMgr::Ins->spendDays, 2);
    EXPECT_FALSE(YearMeal::Ins->isSellingCards);
    EXPECT_FALSE(GameUIMgr::Ins->IsYearEndSettling());
    EXPECT_EQ(GameDataMgr::Ins->foodAmount, food);
    EXPECT_EQ(CountOf(1000), 1);
    Run(1);
    EXPECT_GT(GameTimerMgr::Ins->countCurYearTime, 0.5f);
}

TEST_F(QuitSave, ClosingWhileTheYearEndsContinuesIntoItsMealAndNothingOffTheTable) {
    EndYear();
    Frames(2);  // the year's end has begun: the clock is stopped
    EXPECT_FALSE(game->SaveOnQuit()) << "the save of the year running out stands";
    // That save holds the first year at its very end: a game closed now has a Continue.
    ASSERT_TRUE(LocalDataMgr::Ins->IsSavedGameDays());
    EXPECT_EQ(LocalDataMgr::Ins->GetGameDays(), 1);
    EXPECT_NEAR(LocalDataMgr::Ins->GetLastCountTimer(), GameTimerMgr::Ins->OneYearSeconds, 0.1f);
    // The person has nothing to eat: game over. Closing on it and continuing brings the
    // year's end back, and its meal ends the same way: no way out of a lost game.
    ASSERT_TRUE(RunUntil([] { return GameDataMgr::Ins->personAmount < 1; }, 10));
    EXPECT_FALSE(game->SaveOnQuit());
    GameMgr::Ins->ReturnToLogin();
    GameMgr::Ins->InitShow();
    GameMgr::Ins->StartLastGame();
    EXPECT_EQ(CountOf(1000), 1);
    EXPECT_EQ(GameTimerMgr::Ins->spendDays, 1);
    ASSERT_TRUE(RunUntil([] { return GameDataMgr::Ins->personAmount < 1; }, 10))
        << "the continued year's end eats its meal at once";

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
