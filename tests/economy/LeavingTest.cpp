// Leaving the table while the year ends: the settings wait while the year's end
// settles by itself, and a return to the start screen at any moment of it
// leaves nothing of the old game running that could save or change anything; the
// game kept as the year ran out continues into that year's end.
#include "EconomyFixture.h"
#include "engine/input/Input.h"
#include "game/kit/Button.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/economy/EatFoodPanel.h"
#include "game/view/economy/GameOverPanel.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/economy/NewYearPanel.h"
#include "game/view/economy/SellMoreCardPanel.h"
#include "game/view/start/GameMgr.h"
#include "game/view/start/SettingPanel.h"

namespace emberdeck::test {
namespace {

constexpr int kEater = 1001;  // needs 2
constexpr int kBerry = 2002;  // 1 food
constexpr int kRock = 4001;

enum class Phase { Announcement, Meal, NewYear, Selling, GameOver };

struct PhaseCase {
    const char* name;
    Phase phase;
    bool settingsOpen;  // whether the settings may open in it
};

const PhaseCase kPhases[] = {{"announcement", Phase::Announcement, false},
                             {"meal", Phase::Meal, false},
                             {"new-year notice", Phase::NewYear, false},
                             {"selling", Phase::Selling, true},
                             {"game over", Phase::GameOver, false}};

class Leaving : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Cards({{kEater, 0, 0, 2, 5}, {kBerry, 1, 1, 0, 9}, {kRock, 1}});
        Start();
    }
    GameUIMgr& Ui() { return *GameUIMgr::Ins; }
    bool AnyYearEndPanel() {
        return Ui().eatFoodPanel->root->ActiveSelf() || Ui().newYearPanel->root->ActiveSelf() ||
               Ui().sellMoreCardPanel->root->ActiveSelf() || Ui().gameOverPanel->root->ActiveSelf();
    }
    // Lays out a table for the phase, saves it a second into the year, and runs
    // into the phase.
    void ToPhase(Phase phase) {
        if (phase != Phase::GameOver)
            for (int i = 0; i < 3; ++i)  // three bites keep the meal going a while
                Make(kBerry, {-2.0f + 1.5f * float(i), -1, 0});
        Make(kEater, {-3, 0.5f, 0});
        if (phase == Phase::Selling)
            for (int i = 0; i < 19; ++i)  // 23 cards: one over the limit after the meal
                Make(kRock, {-3.5f + 0.45f * float(i), 1, 0});
        Run(1);
        ASSERT_TRUE(LocalDataMgr::Ins->SaveGameData());
        savedCards = GameDataMgr::Ins->cardsAmount;
        EndYear();
        Frames(2);
        ASSERT_TRUE(Ui().eatFoodPanel->root->ActiveSelf());
        switch (phase) {
            case Phase::Announcement:
                break;
            case Phase::Meal:
                ASSERT_TRUE(RunUntil([] { return StackSceneMgr::Ins->isEatingFood; }, 4));
                Frames(3);  // a berry in flight
                break;
            case Phase::NewYear:
                ASSERT_TRUE(RunUntil([&] { return Ui().newYearPanel->root->ActiveSelf(); }, 6));
                break;
            case Phase::Selling:
                ASSERT_TRUE(
                    RunUntil([&] { return Ui().sellMoreCardPanel->root->ActiveSelf(); }, 6));
                break;
            case Phase::GameOver:
                ASSERT_TRUE(RunUntil([&] { return Ui().gameOverPanel->root->ActiveSelf(); }, 6));
                break;
        }
    }
    // Back at the start screen and into a new game for the next case.
    void Again() {
        if (!GameMgr::Ins->loginPanel->ActiveSelf())
            GameMgr::Ins->ReturnToLogin();
        GameMgr::Ins->StartNewGame();
        Frames(1);
    }
    int savedCards = 0;
};

TEST_F(Leaving, ReturningDuringTheYearsEndStopsItAndKeepsTheSavedGame) {
    for (const PhaseCase& c : kPhases) {
        SCOPED_TRACE(c.name);
        ToPhase(c.phase);
        GameMgr::Ins->ReturnToLogin();
        EXPECT_FALSE(AnyYearEndPanel());
        EXPECT_FALSE(StackSceneMgr::Ins->isEatingFood);
        EXPECT_FALSE(YearMeal::Ins->isSellingCards);
        // Nothing of the game that left runs on: no new year, no save of an
        // empty table.
        Run(10);
        EXPECT_FALSE(AnyYearEndPanel());
        EXPECT_EQ(GameTimerMgr::Ins->spendDays, 1);
        EXPECT_EQ(LocalDataMgr::Ins->GetGameDays(), 1);
        EXPECT_FALSE(LocalDataMgr::Ins->IsSavedInSellingPhase());
        // The game was kept as its year ran out, before a bite: continuing it runs
        // straight into that year's end, with every card it had.
        GameMgr::Ins->InitShow();
        GameMgr::Ins->StartLastGame();
        Frames(2);
        EXPECT_EQ(GameDataMgr::Ins->cardsAmount, savedCards);
        EXPECT_EQ(CountOf(kEater), 1);
        EXPECT_TRUE(Ui().eatFoodPanel->root->ActiveSelf());
        EXPECT_TRUE(GameTimerMgr::Ins->isPause);
        Again();
    }
}

TEST_F(Leaving, TheSettingsWaitWhileTheYearsEndSettlesItself) {
    // Opened before the year ends, they close when the meal is announced.
    Ui().settingBtnTrans->Click();
    ASSERT_TRUE(SettingPanel::Ins->IsShowing());
    ToPhase(Phase::Announcement);
    EXPECT_FALSE(SettingPanel::Ins->IsShowing());
    Again();

    for (const PhaseCase& c : kPhases) {
        SCOPED_TRACE(c.name);
        ToPhase(c.phase);
        Ui().settingBtnTrans->Click();
        EXPECT_EQ(SettingPanel::Ins->IsShowing(), c.settingsOpen) << "by the button";
        SettingPanel::Ins->Hide();
        engine->input.KeyDown(ember::InputRouter::KeyEscape);
        Frames(1);
        EXPECT_EQ(SettingPanel::Ins->IsShowing(), c.settingsOpen) << "by Esc";
        SettingPanel::Ins->Hide();
        Again();
    }
}

TEST_F(Leaving, TheSettingsReturnFromGameOverClearsTheSavedGame) {
    Make(kEater, {0, 0, 0});
    Run(1);
    ASSERT_TRUE(LocalDataMgr::Ins->SaveGameData());
    // The settings were open when the last person fell in a fight.
    Ui().settingBtnTrans->Click();
    ASSERT_TRUE(SettingPanel::Ins->IsShowing());
    Ui().GameOver(nullptr);
    SettingPanel::Ins->OnClickReturnBtn();
    EXPECT_TRUE(GameMgr::Ins->loginPanel->ActiveSelf());
    EXPECT_FALSE(Ui().gameOverPanel->root->ActiveSelf());
    EXPECT_FALSE(LocalDataMgr::Ins->IsSavedGameDays()) << "a lost game cannot be continued";
}

}  // namespace
}  // namespace emberdeck::test
