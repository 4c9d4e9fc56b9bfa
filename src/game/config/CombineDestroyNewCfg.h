// Two single cards dropped on each other vanish and a new card appears (table
// "组合消失出新卡配置表").
#pragma once

#include <vector>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct CombineDestroyNewCfg : BaseCfg {
    std::vector<int> CardList;        // exactly two card ids; the pair matches in either order
    std::vector<CardAmount> NewCard;  // seed list of the card made

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
