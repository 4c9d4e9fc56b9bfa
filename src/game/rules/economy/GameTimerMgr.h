// The year clock: counts the game seconds of the current year, shows the year
// number and its bar, flashes the one-minute warning, hands the year's end to the
// meal, and owns the game speed (x1 or fast) and the pause flag that every timed
// card routine obeys.
#pragma once

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace ember {
class Text;
class Image;
}  // namespace ember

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
    ember::Ref<ember::Text> yearText;
    int spendDays = 1;
    float countCurYearTime = 0;
    float fastTimeSpeed = 2;
    ember::RoutineHandle countGameTimeCor;
    bool isShowedRedTimeTips = false;
    ember::Ref<ember::Image> timerProgress;

    void StartGame(int days);
    void PauseGame();
    void RunGameWithOneSpeed();
    void SetMultiSpeed();
    void SetOneSpeed();
    void GotoNextYear();
    void ClearTemp();
    // A continued game that was left in its selling phase: the year stays over
    // (clock stopped, paused) and the card-limit check runs again.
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
