// The year clock: its length at both speeds, the one-minute warning, pause and
// speed through the HUD buttons and the desktop keys, and the new year.
#include "EconomyFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/Button.h"
#include "game/rules/economy/ChapterStart.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/economy/EatFoodPanel.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/economy/NewYearPanel.h"
#include "game/view/economy/RedTimeTipsPanel.h"
#include "game/view/platform/TimeToRestPanel.h"
#include "game/view/start/GameMgr.h"
#include "game/view/tutorial/TutorialMgr.h"

namespace emberdeck::test {
namespace {

class YearClock : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Cards({{1000}, {2000}});  // a person who needs no food: years pass without a meal
        Start();
        Make(1000, {0, 0, 0});
    }
    GameTimerMgr& Timer() { return *GameTimerMgr::Ins; }
    GameUIMgr& Ui() { return *GameUIMgr::Ins; }
    bool Warning() { return Ui().redTimeTips->root->ActiveSelf(); }
    bool Meal() { return Ui().eatFoodPanel->root->ActiveSelf(); }
};

TEST_F(YearClock, AFastYearEndsAfterHalfItsLengthWithOneWarningAMinuteBeforeTheEnd) {
    ASSERT_TRUE(Ui().oneSpeedBtn->ActiveInHierarchy());
    Shot("hud");
    Ui().oneSpeedBtn->Click();
    EXPECT_FLOAT_EQ(engine->clock.TimeScale(), 2);
    EXPECT_TRUE(Ui().twoSpeedBtn->ActiveInHierarchy());
    EXPECT_FALSE(Ui().oneSpeedBtn->ActiveInHierarchy());

    const double start = engine->clock.RealTime();
    int warnings = 0;
    float warnedAt = -1;
    bool wasWarning = false;
    while (!Meal() && engine->clock.RealTime() - start < 100) {
        Frames(1);
        if (Warning() && !wasWarning) {
            ++warnings;
            warnedAt = Timer().countCurYearTime;
            // The flash blinks: take the picture while it is lit.
            for (int k = 0; k < 6 && Ui().redTimeTips->img->color.a == 0; ++k)
                Frames(1);
            Shot("hud_warning");
        }
        wasWarning = Warning();
    }
    ASSERT_TRUE(Meal());
    EXPECT_NEAR(engine->clock.RealTime() - start, 90.0, 2 * kStep);
    EXPECT_EQ(warnings, 1);
    EXPECT_NEAR(warnedAt, 120, 1);
    // The meal pauses at x1 with no speed button shown.
    EXPECT_TRUE(Timer().isPause);
    EXPECT_FLOAT_EQ(engine->clock.TimeScale(), 1);
    EXPECT_FALSE(Ui().oneSpeedBtn->ActiveInHierarchy());
    EXPECT_FALSE(Ui().twoSpeedBtn->ActiveInHierarchy());
}

TEST_F(YearClock, PausingAroundTheWarningShowsItOnceAndPauseStopsTheYear) {
    Timer().countCurYearTime = 119.5f;
    Frames(3);
    EXPECT_TRUE(Timer().isShowedRedTimeTips);
    Ui().pauseBtn->Click();
    const float held = Timer().countCurYearTime;
    Run(1.5f);
    EXPECT_FLOAT_EQ(Timer().countCurYearTime, held);  // the year holds while paused
    Run(1);
    EXPECT_FALSE(Warning());
    Ui().pauseBtn->Click();
    Run(1);
    EXPECT_FALSE(Warning());  // not again in the same year
}

TEST_F(YearClock, PausingWhileFastResumesAtNormalSpeed) {
    Ui().oneSpeedBtn->Click();
    Ui().pauseBtn->Click();
    EXPECT_TRUE(Timer().isPause);
    EXPECT_TRUE(Ui().pausePanel->ActiveSelf());
    // The overlay says in words what its sign means.
    auto* word = dynamic_cast<ember::Text*>(Ui().pausePanel->FindChild("PausedWord"));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text, "Paused");
    EXPECT_FLOAT_EQ(engine->clock.TimeScale(), 1);
    EXPECT_FALSE(Ui().oneSpeedBtn->ActiveInHierarchy());
    EXPECT_FALSE(Ui().twoSpeedBtn->ActiveInHierarchy());
    Ui().pauseBtn->Click();
    EXPECT_FALSE(Timer().isPause);
    EXPECT_FALSE(Ui().pausePanel->ActiveSelf());
    EXPECT_FLOAT_EQ(engine->clock.TimeScale(), 1);
    EXPECT_TRUE(Ui().oneSpeedBtn->ActiveInHierarchy());
    EXPECT_FALSE(Ui().twoSpeedBtn->ActiveInHierarchy());
}

TEST_F(YearClock, KeysActAsTheButtons) {
    struct Case {
        int key;
        float scale;
        bool paused;
    };
    // In order: fast, normal, fast again, pause (back to x1), resume.
    const Case cases[] = {{'2', 2, false},
                          {'1', 1, false},
                          {'2', 2, false},
                          {ember::InputRouter::KeySpace, 1, true},
                          {ember::InputRouter::KeySpace, 1, false}};
    for (const Case& c : cases) {
        engine->input.KeyDown(c.key);
        Frames(1);
        EXPECT_FLOAT_EQ(engine->clock.TimeScale(), c.scale) << c.key;
        EXPECT_EQ(Timer().isPause, c.paused) << c.key;
    }
    // Speed keys do nothing while paused; Space does not resume a game the year
    // end holds.
    engine->input.KeyDown(ember::InputRouter::KeySpace);
    Frames(1);
    engine->input.KeyDown('2');
    Frames(1);
    EXPECT_FLOAT_EQ(engine->clock.TimeScale(), 1);
    engine->input.KeyDown(ember::InputRouter::KeySpace);
    Frames(1);
    EndYear();
    Frames(2);
    ASSERT_TRUE(Meal());
    engine->input.KeyDown(ember::InputRouter::KeySpace);
    Frames(1);
    EXPECT_TRUE(Timer().isPause);
    EXPECT_FALSE(Ui().pausePanel->ActiveSelf());
}

TEST_F(YearClock, TheNewYearPanelShowsTheComingYearAndStartsItTwoSecondsLater) {
    Ui().oneSpeedBtn->Click();
    EndYear();
    Frames(2);
    ASSERT_TRUE(Meal());
    // The announcement lasts 3 s at x1; with no eater the meal ends at once.
    ASSERT_TRUE(RunUntil([&] { return Ui().newYearPanel->root->ActiveSelf(); }, 3.5f));
    EXPECT_NEAR(Timer().countCurYearTime, 0, 1e-6);
    EXPECT_EQ(Ui().newYearPanel->yearsText->text, "Year 2 begins");
    EXPECT_EQ(Ui().yearText->text, "Year 1");  // the HUD changes when the panel closes
    const double shown = engine->clock.Time();
    ASSERT_TRUE(RunUntil([&] { return !Ui().newYearPanel->root->ActiveSelf(); }, 3));
    EXPECT_NEAR(engine->clock.Time() - shown, 2, 2 * kStep);
    EXPECT_EQ(Timer().spendDays, 2);
    EXPECT_EQ(Ui().yearText->text, "Year 2");
    // The break offer of the new year holds the clock until it is answered.
    ASSERT_TRUE(TimeToRestPanel::Ins->IsShowing());
    EXPECT_TRUE(Timer().isPause);
    TimeToRestPanel::Ins->Refuse();
    EXPECT_FALSE(Timer().isPause);
    EXPECT_FLOAT_EQ(Ui().timerProgress->fillAmount, 0);
    EXPECT_TRUE(Timer().isPlayingGame);
    // The new year is saved, with no time run in it yet.
    EXPECT_EQ(LocalDataMgr::Ins->GetGameDays(), 2);
    EXPECT_FLOAT_EQ(LocalDataMgr::Ins->GetLastCountTimer(), 0);
    EXPECT_EQ(LocalDataMgr::Ins->GetMaxGameDay(), 2);
    Run(1);
    EXPECT_NEAR(Timer().countCurYearTime, 1, 2 * kStep);
}

TEST_F(YearClock, AContinuedGameResumesTheYearAtItsSavedTime) {
    Run(10);
    LocalDataMgr::Ins->SaveGameData();
    const float saved = LocalDataMgr::Ins->GetLastCountTimer();
    EXPECT_NEAR(saved, 10, 2 * kStep);
    GameMgr::Ins->ReturnToLogin();
    EXPECT_FALSE(Timer().isPlayingGame);
    // A save once the game left the table keeps the saved one, not the emptied table.
    EXPECT_FALSE(LocalDataMgr::Ins->SaveGameData());
    EXPECT_TRUE(ember::Log::Contains("no game is on the table"));
    GameMgr::Ins->InitShow();
    GameMgr::Ins->StartLastGame();
    EXPECT_FLOAT_EQ(Timer().countCurYearTime, saved);
    EXPECT_EQ(CountOf(1000), 1);
    EXPECT_TRUE(Timer().isPlayingGame);
}

TEST_F(YearClock, TheTutorialStartsItsYearAtZeroShowsNoWarningAndDecidesTheYearEnd) {
    Run(30);
    LocalDataMgr::Ins->SaveGameData();
    TutorialMgr::Ins->isShowing = true;
    TutorialMgr::Ins->currentStep = TutorialStep::GetFood1;
    // The tutorial's game is laid out as every game is, without the saved time.
    ChapterStart::StartChapter(1);
    EXPECT_FLOAT_EQ(Timer().countCurYearTime, 0);
    Timer().countCurYearTime = 119.5f;
    Run(1);
    EXPECT_FALSE(Timer().isShowedRedTimeTips);
    EXPECT_FALSE(Warning());
    // A lone person is not the fed table of the first step: the tutorial takes
    // the year end over, clears the table to start the step again, and the clock stops.
    EndYear();
    Frames(2);
    EXPECT_FALSE(Meal());
    EXPECT_FALSE(Timer().countGameTimeCor);
    EXPECT_EQ(CountOf(1000), 0);
    // The person and three grapes: this year ends in the meal after all.
    Make(1000, {0, 0, 0});
    for (float x : {-1.0f, 1.0f, 2.0f})
        Make(2000, {x, 0, 0});
    Timer().StartGame(1, /*fromSave=*/false);
    EndYear();
    Frames(2);
    EXPECT_TRUE(Meal());
    TutorialMgr::Ins->ReturnToLogin();
}

}  // namespace
}  // namespace emberdeck::test
