// A reward of magic stones for a number of collected achievement stars (table "成就奖励配置表").
#pragma once

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct AchieveRewardCfg : BaseCfg {
    int GotStar = 0;      // stars needed for this reward
    int RewardStone = 0;  // magic stones given

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
