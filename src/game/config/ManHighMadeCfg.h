// A production that persons carry out with other cards on a stack: working
// materials into new cards, or exploring a place without end. (table "人工高级制造配置表").
#pragma once

#include <vector>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct ManHighMadeCfg : BaseCfg {
    int NeedPerson = 0;                   // number of persons the stack must hold
    std::vector<CardAmount> BorrowList;   // the other cards of the stack with their counts, exactly
    std::vector<CardAmount> OutCardPool;  // seed list of the cards produced
    int OutAmount = 0;       // cards produced one after another; 999: without end (exploring)
    float OutSpaceTime = 0;  // seconds per produced card

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
