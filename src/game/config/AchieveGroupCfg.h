// An achievement group heading; achievement a is in group a / 100 (table "成就组配置表").
#pragma once

#include <string>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct AchieveGroupCfg : BaseCfg {
    std::string Name;  // heading

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
