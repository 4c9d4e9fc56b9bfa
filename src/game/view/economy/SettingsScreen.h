// What the table's HUD and its year-end panels need of the settings panel, which
// the start screen opens too and so sits above them: the HUD's settings button
// opens and closes it, and the year's end closes it while it settles, so the table
// cannot be left half-fed.
// The settings panel (SettingPanel, src/game/view/start) fills Ins in its
// constructor and clears it in its destructor; a game built without it has none.
#pragma once

namespace emberdeck {

class SettingsScreen {
public:
    static inline SettingsScreen* Ins = nullptr;

    // Opens the settings over the table, or closes them when they show.
    virtual void Toggle() = 0;
    // Closes the settings when they show; otherwise nothing happens.
    virtual void HideIfShowing() = 0;

protected:
    ~SettingsScreen() = default;
};

}  // namespace emberdeck
