// How the timed routines of cards count game time: not at all while the year
// clock is paused or while the player holds cards taken from the stack, and
// faster while the tutorial runs (for the bars and plain waits of stack work).
#pragma once

namespace emberdeck {

class Card;

class ActionTime {
public:
    // Decided at the end of a step: whether the routine's next step counts time.
    static bool NextStepCounts(const Card& card);
    // The game seconds a counting step adds. The progress bar and the plain wait
    // run at the tutorial's speed; the market's sale wait and fight waits do not.
    static float CountingStep(bool withTutorialSpeed);
};

}  // namespace emberdeck
