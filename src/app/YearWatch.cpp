// The years as a bot watches them (see YearWatch.h).
#include "app/YearWatch.h"

#include "game/rules/economy/GameTimerMgr.h"

namespace emberdeck {

namespace {
// Compares the game clock's day counter with the last value seen. Only Look moves the remembered
// year and frame, so Stuck measures from the last Look that found a change.
constexpr double kStuckYearFactor = 10;
}  // namespace

int YearWatch::Year() {
    return GameTimerMgr::Ins ? GameTimerMgr::Ins->spendDays : 0;
}

YearWatch::YearWatch(long long frame) : year_(Year()), changedAt_(frame) {}

int YearWatch::Look(long long frame) {
    const int y = Year();
    // A counter that falls, say from 12 to 0, begins no years but still restarts the wait.
    const int begun = y > year_ ? y - year_ : 0;
    if (y != year_)
        changedAt_ = frame;
    year_ = y;
    return begun;
}

bool YearWatch::Stuck(long long frame) const {
    const double yearFrames = GameTimerMgr::Ins ? GameTimerMgr::Ins->OneYearSeconds * 60 : 0;
    return Since(frame) > yearFrames * kStuckYearFactor;
}

}  // namespace emberdeck
