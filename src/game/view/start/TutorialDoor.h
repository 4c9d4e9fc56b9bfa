// What the start screen and the settings need of the scripted first game, which
// lies above them: the start screen's tutorial button starts it, and the settings'
// way back leaves it for the start screen through its own way out.
// TutorialMgr (src/game/view/tutorial) fills Ins in its constructor and clears it
// in its destructor; a game built without it has no tutorial to start or leave.
#pragma once

namespace emberdeck {

class TutorialDoor {
public:
    static inline TutorialDoor* Ins = nullptr;

    // Starts the tutorial at its first step, unless it runs already.
    virtual void StartFromStartScreen() = 0;
    // Leaves the tutorial for the start screen through its own way out; false
    // when it does not run (the caller leaves the game itself then).
    virtual bool LeaveForStartScreen() = 0;

protected:
    ~TutorialDoor() = default;
};

}  // namespace emberdeck
