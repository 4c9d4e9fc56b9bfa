// An idea category name; kept, though no screen shows it (table "主意分类配置表").
#pragma once

#include <string>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct IdeaGroupCfg : BaseCfg {
    std::string Name;  // heading

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
