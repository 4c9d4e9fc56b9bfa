// The year clock (see GameTimerMgr.h).
#include "game/rules/economy/GameTimerMgr.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CardCfg.h"
#include "game/core/EventClass.h"
#include "game/core/Saturate.h"
#include "game/core/TutorialState.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/economy/YearOver.h"
#include "game/rules/economy/YearScreen.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/progress/AchieveMgr.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/tutorial/TutorialWatch.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

namespace {
// The warning comes when this many seconds of the year are left, give or take
// half of its window.
constexpr float kWarnSecondsLeft = 60;
// The year's time is looked at once a frame, so the window has to be wider than one frame's step,
// or the count could jump across it and the warning would be lost for that year.
constexpr float kWarnHalfWindow = 1;
}  // namespace

GameTimerMgr* GameTimerMgr::Ins = nullptr;

GameTimerMgr::GameTimerMgr() : ember::Node("GameTimerMgr") {
    Ins = this;
}

GameTimerMgr::~GameTimerMgr() {
    if (Ins == this)
        Ins = nullptr;
}

void GameTimerMgr::StartGame(int days, bool fromSave) {
    isPlayingGame = true;
    spendDays = days;
    isShowedRedTimeTips = false;
    countCurYearTime = 0;
    if (fromSave && LocalDataMgr::Ins)
        countCurYearTime = HeldTo(LocalDataMgr::Ins->GetLastCountTimer(), 0.0f,
                                  std::max(OneYearSeconds, 0.0f), "the saved time of the year");
    isPause = false;
    ShowYear();
    StopClock();
    countGameTimeCor = ember::Engine::Ins->routines.Start(this, CountGameTime_Cor());
}

void GameTimerMgr::StopClock() {
    ember::Engine::Ins->routines.StopAndForget(countGameTimeCor);
}

ember::Routine GameTimerMgr::CountGameTime_Cor() {
    // The year starts counting with the next frame: a year saved as it begins
    // holds no time run in it.
    co_await ember::NextFrame{};
    while (isPlayingGame) {
        if (isPause) {
            co_await ember::NextFrame{};
            continue;
        }
        countCurYearTime += ember::Engine::Ins->clock.DeltaTime();
        ShowRedTimeTips();
        if (countCurYearTime >= OneYearSeconds) {
            // The clock shows the year run out, and its last minute is no longer written.
            ShowCountDownTime();
            // The tutorial decides itself whether this year ends in a meal.
            if (!TutorialWatch::Ins || TutorialWatch::Ins->OnYearEnd()) {
                DoPersonEatFood();
                co_return;
            }
            StopClock();
            co_return;
        }
        ShowCountDownTime();
        co_await ember::NextFrame{};
    }
}

void GameTimerMgr::ShowRedTimeTips() {
    if (TutorialState::Showing() || isShowedRedTimeTips)
        return;
    // With a year of 180 seconds the middle of the window is 180 - 60 = 120, so the warning fires
    // strictly between 119 and 121 seconds.
    if (std::fabs(OneYearSeconds - kWarnSecondsLeft - countCurYearTime) >= kWarnHalfWindow)
        return;
    // The window spans many frames; this flag keeps it to one warning a year, and StartGame and
    // GotoNextYear lower it.
    isShowedRedTimeTips = true;
    if (YearScreen::Ins)
        YearScreen::Ins->ShowRedTimeTips();
}

void GameTimerMgr::ShowCountDownTime() {
    if (YearScreen::Ins && OneYearSeconds > 0)
        YearScreen::Ins->ShowYearProgress(std::min(1.0f, countCurYearTime / OneYearSeconds));
}

void GameTimerMgr::DoPersonEatFood() {
    StopClock();
    // The table is kept as the year runs out, before a bite is eaten: a window closed
    // during the announcement, the meal or game over continues into this year's end
    // and its meal, never back at the year's start (nor, in the first year, with no
    // game at all).
    if (LocalDataMgr::Ins)
        LocalDataMgr::Ins->SaveGameData();
    countCurYearTime = 0;
    if (YearOver::Ins)
        YearOver::Ins->OnYearOver(spendDays);
}

void GameTimerMgr::GotoNextYear() {
    // The new year ends the last year's selling phase.
    if (YearMeal::Ins)
        YearMeal::Ins->isSellingCards = false;
    // A year end that outlived its game must not start a year or save over the
    // game that was left.
    if (!isPlayingGame) {
        ember::Log::Error("GameTimerMgr: no game is on the table, the new year is not started");
        return;
    }
    countCurYearTime = 0;
    isShowedRedTimeTips = false;
    spendDays = SaturatingAdd(spendDays, 1);
    RunGameWithOneSpeed();
    ShowYear();
    if (YearScreen::Ins)
        YearScreen::Ins->ShowYearProgress(0);
    StopClock();
    countGameTimeCor = ember::Engine::Ins->routines.Start(this, CountGameTime_Cor());
    EventClass::OnNewYear.Invoke(spendDays);
    RecoverPersonBlood();
    CountYearReached(spendDays);
    if (LocalDataMgr::Ins)
        LocalDataMgr::Ins->SaveGameData();
}

void GameTimerMgr::CountYearReached(int days) {
    if (TaskMgr::Ins)
        TaskMgr::Ins->CountGameDays(days);
    if (AchieveMgr::Ins)
        AchieveMgr::Ins->SurvivalDay(days);
    if (LocalDataMgr::Ins)
        LocalDataMgr::Ins->SetMaxGameDay(days);
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::GameNewDay, "GameDay",
                                             std::to_string(days));
}

// Gives every person card still on the table its configured Blood as healing. Destroyed cards and
// cards without a config are passed over.
void GameTimerMgr::RecoverPersonBlood() {
    if (!CardLifeLogic::Ins)
        return;
    for (Card* card : CardLifeLogic::Ins->cardsList) {
        if (!card || card->IsDestroyed() || !card->cfg || card->cfg->cardType != CardType::Person)
            continue;
        card->RecoverBlood(card->cfg->Blood);
    }
}

void GameTimerMgr::ShowYear() {
    if (YearScreen::Ins)
        YearScreen::Ins->ShowYear(spendDays);
}

void GameTimerMgr::SetOneSpeed() {
    ember::Engine::Ins->clock.SetTimeScale(1);
}

// The scale is set on the engine's shared clock, the one the year and the dealing of the starting
// pack read their frame time from.
void GameTimerMgr::SetMultiSpeed() {
    ember::Engine::Ins->clock.SetTimeScale(fastTimeSpeed);
}

// The speed drops to x1 before the pause, so a pause taken at fast speed does not leave the clock
// scaled.
void GameTimerMgr::PauseGame() {
    SetOneSpeed();
    isPause = true;
    if (YearScreen::Ins)
        YearScreen::Ins->ShowPauseState();
}

void GameTimerMgr::RunGameWithOneSpeed() {
    isPause = false;
    SetOneSpeed();
    if (YearScreen::Ins)
        YearScreen::Ins->ShowOneSpeedState();
}

void GameTimerMgr::ResumeSellingPhase() {
    StopClock();
    countCurYearTime = 0;
    if (YearScreen::Ins)
        YearScreen::Ins->ShowYearProgress(1);
    PauseGame();
    if (YearOver::Ins)
        YearOver::Ins->OnSellingResumed();
}

void GameTimerMgr::ClearTemp() {
    SetOneSpeed();
    if (YearScreen::Ins)
        YearScreen::Ins->ShowOneSpeedState();
    isPlayingGame = false;
    StopClock();
}

}  // namespace emberdeck
