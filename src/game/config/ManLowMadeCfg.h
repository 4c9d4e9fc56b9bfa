// A production by one person on top of a pile of equal cards (gathering) (table
// "人工低级制造配置表").
#pragma once

#include <vector>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct ManLowMadeCfg : BaseCfg {
    int NeedPerson = 0;  // kept with the record; the rules do not use it
    int Borrow = 0;      // card id of the pile under the person; the first record with it matches
    std::vector<CardAmount> OutCardPool;  // seed list of the cards produced
    int OutAmount = 0;                    // how many cards are produced
    float OutSpaceTime = 0;               // seconds per produced card

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
