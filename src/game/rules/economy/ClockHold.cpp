// Holding the year clock for a panel (see ClockHold.h).
#include "game/rules/economy/ClockHold.h"

#include "game/rules/economy/GameTimerMgr.h"

namespace emberdeck {

void ClockHold::Hold() {
    auto* timer = GameTimerMgr::Ins;
    if (!held_)
        wasPaused_ = timer && timer->isPause;
    held_ = true;
    if (timer)
        timer->PauseGame();
}

void ClockHold::Release() {
    if (!held_)
        return;
    held_ = false;
    if (!wasPaused_ && GameTimerMgr::Ins)
        GameTimerMgr::Ins->RunGameWithOneSpeed();
}

}  // namespace emberdeck
