// What the year clock and the year's end (YearEnd) need of the screen that shows
// them: the year and its bar, the one-minute warning, the year's announcement, the
// speed buttons, the game-over panel when no person is left and the break offer
// when a new year has begun. The screen only shows: the rules have decided and
// go on by themselves, but for game over, whose choice the panel reports.
// The HUD (GameUIMgr) fills YearScreen::Ins in its constructor and clears it in
// its destructor. A game built without a HUD has none: the clock runs unseen and
// the year's end goes through its steps without a panel.
#pragma once

#include <functional>

namespace emberdeck {

class YearScreen {
public:
    static inline YearScreen* Ins = nullptr;

    // The year number, in the player's language.
    virtual void ShowYear(int year) = 0;
    // How much of the year has run, from 0 to 1, on the year's bar.
    virtual void ShowYearProgress(float filled) = 0;
    // One minute of the year is left.
    virtual void ShowRedTimeTips() = 0;
    // The year is over: its announcement (the meal begins when YearEnd says).
    virtual void ShowEatFood(int year) = 0;
    // The clock holds: no speed is offered.
    virtual void ShowPauseState() = 0;
    // The clock runs at x1 (it has set the speed itself).
    virtual void ShowOneSpeedState() = 0;
    // A new year has begun: the break offer, when it is due.
    virtual void ShowBreakOffer() = 0;
    // No person is left: the game-over panel with the year reached; call is what
    // its recover-all button runs.
    virtual void GameOver(std::function<void()> call) = 0;

protected:
    ~YearScreen() = default;
};

}  // namespace emberdeck
