// Monster doors: in the door years a door opens at a free place of the table,
// counts down (holding while the game is paused) and lets out its monsters, who
// start hunting at once. After the last listed door year a door comes every few
// years with the last record's monsters.
#pragma once

#include <cstdint>
#include <memory>

namespace emberdeck {

class Card;
struct MonsteDoorCfg;

class MonsterDoorLogic {
public:
    MonsterDoorLogic();
    ~MonsterDoorLogic();
    MonsterDoorLogic(const MonsterDoorLogic&) = delete;
    MonsterDoorLogic& operator=(const MonsterDoorLogic&) = delete;
    static MonsterDoorLogic* Ins;

    // The door record of a year, or none when no door comes in it.
    static std::shared_ptr<const MonsteDoorCfg> GetYearCfg(int years);
    // A new year began: its door, if it is a door year.
    void CreateMonsterDoorCard(int years);
    // A card was shown in year `years`: a door counts down to its monsters, or
    // vanishes when the year has none (a door saved in another year).
    void DoAction(Card* monsterDoorCard, int years);

private:
    void CreateAndShowCard();
    uint64_t newYearSub_ = 0;
    uint64_t cardShownSub_ = 0;
};

}  // namespace emberdeck
