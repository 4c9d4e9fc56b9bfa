// A fixed card set: record 1 is the starting pack of a new game, record 2 what
// the first card bag holds the first time it is opened. (table "指定卡包配置表").
#pragma once

#include <vector>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct StartCardsCfg : BaseCfg {
    std::vector<int> CardList;  // the card ids of the set, in order, repeats allowed

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
