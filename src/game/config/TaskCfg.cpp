// Reads one row of the table "任务配置表" in key order.
#include "game/config/TaskCfg.h"

namespace emberdeck {

void TaskCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    Name = row.Text("Name");
    taskType = static_cast<TaskType>(row.Int("TaskType"));
    TargetCard = row.Int("TargetCard");
    TaskValue = row.Count("TaskValue", 0, CountRange::kValue);
}

}  // namespace emberdeck
