// A wait of game time inside a fight routine, counted in place (no routine of its
// own, so a table full of fighters costs one check per waiting fighter a frame):
//
//   for (FightWait w(*card, seconds); !w.Over();) co_await ember::NextFrame{};
//
// It stands still in frames in which the clock is paused or the card's own stack
// is held; a wait of no length is over at once. Hunts and chases count at the
// tutorial's speed like every stack action; strikes in lines count plain time.
#pragma once

#include "game/rules/production/ActionTime.h"

namespace emberdeck {

class Card;

class FightWait {
public:
    FightWait(const Card& card, float seconds, bool withTutorialSpeed = false)
        : card_(card), seconds_(seconds), tutorialSpeed_(withTutorialSpeed) {}

    // Called once before the first frame and once after every frame.
    bool Over() {
        if (!started_) {
            started_ = true;
            if (seconds_ <= 0)
                return true;
        } else if (counts_) {
            elapsed_ += ActionTime::CountingStep(tutorialSpeed_);
            if (elapsed_ >= seconds_)
                return true;
        }
        counts_ = ActionTime::NextStepCounts(card_);
        return false;
    }

private:
    const Card& card_;
    float seconds_;
    bool tutorialSpeed_;
    float elapsed_ = 0;
    bool started_ = false;
    bool counts_ = false;
};

}  // namespace emberdeck
