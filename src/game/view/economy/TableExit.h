// The way from the table back to the start screen, for the panels of the table
// that offer it (the game-over panel's return). The switch between the start
// screen and the table (GameMgr, src/game/view/start) fills Ins when it is made
// and clears it when it goes; a game built without it never leaves the table.
#pragma once

namespace emberdeck {

class TableExit {
public:
    static inline TableExit* Ins = nullptr;

    // Clears the table and shows the start screen.
    virtual void ReturnToLogin() = 0;

protected:
    ~TableExit() = default;
};

}  // namespace emberdeck
