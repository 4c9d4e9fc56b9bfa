// A task group heading; a task is in the group of its id's first digit (table "任务组配置表").
#pragma once

#include <string>

#include "game/config/BaseCfg.h"

namespace emberdeck {

struct TaskGroupCfg : BaseCfg {
    std::string Name;  // heading

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
