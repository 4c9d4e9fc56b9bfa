// A card category of the encyclopedia and of the idea filter (table "卡牌百科分类配置表").
#pragma once

#include <string>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct CardClassCfg : BaseCfg {
    std::string Name;  // category name

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
