// An achievement with three ascending star thresholds (table "成就配置表").
#pragma once

#include <string>
#include <vector>

#include "game/config/AchieveType.h"
#include "game/config/BaseCfg.h"

namespace emberdeck {

struct AchieveCfg : BaseCfg {
    std::string Title;          // title
    std::string Name;           // description; "{0}" stands for the current threshold
    AchieveType achieveType{};  // how progress is counted
    int TargetCard = 0;         // the card id the achievement is about, where its type needs one
    std::vector<int> AchieveValueList;  // the ascending thresholds of the stars

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
