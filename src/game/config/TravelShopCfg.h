// The travel shop: when it may come, what one purchase costs and what it sells (table
// "旅行推车配置表").
#pragma once

#include <vector>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct TravelShopCfg : BaseCfg {
    int BeginYear = 0;                  // first year in which the shop may come
    int SpaceYear = 0;                  // it may come again every this many years
    int CostGold = 0;                   // gold one purchase costs
    float RandomValue = 0;              // chance in percent that the shop comes in an eligible year
    std::vector<CardAmount> CardsSeed;  // seed list of the card sold

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
