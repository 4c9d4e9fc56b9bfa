// Reads one row of the table "成就奖励配置表" in key order.
#include "game/config/AchieveRewardCfg.h"

namespace emberdeck {

void AchieveRewardCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    GotStar = row.Int("GotStar");
    RewardStone = row.Int("RewardStone");
}

}  // namespace emberdeck
