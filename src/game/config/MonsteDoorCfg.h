// A monster door: the year it is matched against, how many monsters it lets
// out, after how long, and which. (table "怪物入口配置表").
#pragma once

#include <vector>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct MonsteDoorCfg : BaseCfg {
    int Year = 0;                         // the year the record is matched against
    int MonsterAmount = 0;                // monsters the door lets out
    float WaitTime = 0;                   // seconds before the monsters come out
    std::vector<CardAmount> MonsterSeed;  // seed list of the monsters

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
