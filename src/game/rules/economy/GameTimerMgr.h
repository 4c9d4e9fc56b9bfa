// The year clock: counts the game seconds of the current year, has its screen
// (YearScreen) show the year number and its bar and flash the one-minute warning,
// hands the year's end to its owner (YearOver, filled by YearEnd), and owns the
// game speed (x1 or fast) and the pause flag that every timed card routine obeys.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace emberdeck {

class GameTimerMgr : public ember::Node {
public:
    GameTimerMgr();
    ~GameTimerMgr() override;
    static GameTimerMgr* Ins;

    // While true the clock does not advance and timed card routines hold still.
    bool isPause = false;
    bool isPlayingGame = false;
    float OneYearSeconds = 180;
    int spendDays = 1;
    float countCurYearTime = 0;
    float fastTimeSpeed = 2;
    ember::RoutineHandle countGameTimeCor;
    bool isShowedRedTimeTips = false;

    // fromSave: the year goes on from the time of it the save kept (not in the
    // tutorial's game, whose years start at zero).
    void StartGame(int days, bool fromSave);
    void PauseGame();
    void RunGameWithOneSpeed();
    void SetMultiSpeed();
    void SetOneSpeed();
    // The next year begins; it ends the last year's selling phase (YearMeal).
    void GotoNextYear();
    // The year a game has reached, counted for the tasks, the achievements, the
    // best year and the analytics: at every new year and when a game is set up.
    static void CountYearReached(int days);
    void ClearTemp();
    // A continued game that was left in its selling phase: the year stays over
    // (clock stopped, paused) and the meal's card-limit check runs again.
    void ResumeSellingPhase();

    // Inner steps, public for the tutorial and tests.
    ember::Routine CountGameTime_Cor();
    void ShowRedTimeTips();
    void ShowCountDownTime();
    void DoPersonEatFood();
    void RecoverPersonBlood();
    void ShowYear();

private:
    void StopClock();
};

}  // namespace emberdeck
