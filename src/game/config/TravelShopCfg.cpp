// Reads one row of the table "旅行推车配置表" in key order.
#include "game/config/TravelShopCfg.h"

namespace emberdeck {

void TravelShopCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    BeginYear = row.Int("BeginYear");
    SpaceYear = row.Int("SpaceYear");
    CostGold = row.Int("CostGold");
    RandomValue = row.Real("RandomValue");
    ParseCardNumList(row.Text("CardsSeed"), CardsSeed, ',', '%');
}

}  // namespace emberdeck
