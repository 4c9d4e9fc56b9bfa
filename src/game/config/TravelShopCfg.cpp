// Reads one row of the table "旅行推车配置表" in key order.
#include "game/config/TravelShopCfg.h"

namespace emberdeck {

void TravelShopCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    BeginYear = row.Count("BeginYear", 0, CountRange::kYear);
    SpaceYear = row.Count("SpaceYear", 0, CountRange::kYear);
    CostGold = row.Count("CostGold", 0, CountRange::kValue);
    RandomValue = row.Real("RandomValue");
    ParseCardNumList(row.Text("CardsSeed"), CardsSeed, ',', '%');
}

}  // namespace emberdeck
