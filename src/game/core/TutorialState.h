// What the whole game knows of the scripted first game: whether it runs now, the
// step it is on and the numbers its steps rig. While it runs nothing is saved,
// nothing is counted, production runs faster and fights are rigged; the rules and
// the save read it here, below the tutorial's screen.
// TutorialMgr (src/game/view/tutorial) is this state: it derives from it, is the
// only one that writes it, and registers itself as Ins in its constructor and
// clears it in its destructor. Without a tutorial (tests, tools) Ins is null and
// the tutorial never runs.
#pragma once

#include "game/core/TutorialStep.h"

namespace emberdeck {

class TutorialState {
public:
    static inline TutorialState* Ins = nullptr;
    // Whether the tutorial runs now (false when the game was built without it).
    static bool Showing() { return Ins && Ins->isShowing; }

    bool isShowing = false;  // the tutorial runs
    TutorialStep currentStep = TutorialStep::GetFood1;
    // How many times faster timed stack actions run while the tutorial runs.
    float actionSpeed = 4;
    // The year a monster door takes for its own while the tutorial runs.
    int monsterTestDay = 1;

protected:
    TutorialState() = default;
    ~TutorialState() = default;
    TutorialState(const TutorialState&) = delete;
    TutorialState& operator=(const TutorialState&) = delete;
};

}  // namespace emberdeck
