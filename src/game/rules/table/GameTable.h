// What the set-up of a game (GameDataMgr::InitGame) needs of the table: lay the
// game out on it, in year days. The tutorial's game (tutorial) lays out its own
// cards: no start pack, nothing of the save, and every bag stays shut. The table manager
// (StackSceneMgr) fills Ins when it is made and clears it when it goes; without a table a set-up
// stops there.
#pragma once

namespace emberdeck {

class GameTable {
public:
    static inline GameTable* Ins = nullptr;

    virtual void Init(int days, bool tutorial) = 0;

protected:
    ~GameTable() = default;
};

}  // namespace emberdeck
