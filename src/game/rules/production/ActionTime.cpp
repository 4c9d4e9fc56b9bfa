// Counting game time for timed card routines (see ActionTime.h).
#include "game/rules/production/ActionTime.h"

#include "engine/Engine.h"
#include "game/core/TutorialState.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/table/Card.h"

namespace emberdeck {

// Tells a card's timed routine whether its next step counts and how much time it adds. Without a
// GameTimerMgr the clock is taken as running, so only the card's own isSelfPause holds it.
bool ActionTime::NextStepCounts(const Card& card) {
    const bool clockPaused = GameTimerMgr::Ins && GameTimerMgr::Ins->isPause;
    return !clockPaused && !card.isSelfPause;
}

float ActionTime::CountingStep(bool withTutorialSpeed) {
    const float dt = ember::Engine::Ins ? ember::Engine::Ins->clock.DeltaTime() : 0.0f;
    // A frame of 0.02 seconds at an actionSpeed of 3 counts as 0.06.
    if (withTutorialSpeed && TutorialState::Showing())
        return dt * TutorialState::Ins->actionSpeed;
    return dt;
}

}  // namespace emberdeck
