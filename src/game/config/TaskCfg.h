// A task; ids below 200 form the guided newbie chain (table "任务配置表").
#pragma once

#include <string>

#include "game/config/BaseCfg.h"
#include "game/config/TaskType.h"

namespace emberdeck {

struct TaskCfg : BaseCfg {
    std::string Name;     // task text
    TaskType taskType{};  // how the task is detected
    int TargetCard = 0;   // the card id or card kind the task is about
    int TaskValue = 0;    // the amount the task asks for

    void Parse(const CfgRow& row) override;
};

}  // namespace emberdeck
