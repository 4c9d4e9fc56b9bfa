// Reads one row of the table "成就奖励配置表" in key order.
#include "game/config/AchieveRewardCfg.h"

namespace emberdeck {

void AchieveRewardCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    GotStar = row.Count("GotStar", 0, CountRange::kValue);
    RewardStone = row.Count("RewardStone", 0, CountRange::kValue);
}

}  // namespace emberdeck
