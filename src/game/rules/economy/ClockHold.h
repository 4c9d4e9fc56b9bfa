// Holds the year clock while a panel that asks the player something is open, and
// gives it back as the player left it: resumed at x1 when it ran, still paused
// when it was paused already. Opened again while held, it keeps the state of the
// first opening.
#pragma once

namespace emberdeck {

class ClockHold {
public:
    // Pauses the clock; the first time since the last Release it remembers
    // whether the clock ran.
    void Hold();
    // Resumes the clock at x1 when it ran before Hold; nothing when not held.
    void Release();
    bool IsHeld() const { return held_; }

private:
    bool held_ = false;
    bool wasPaused_ = false;
};

}  // namespace emberdeck
