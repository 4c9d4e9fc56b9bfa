// Reads one row of the table "任务组配置表" in key order.
#include "game/config/TaskGroupCfg.h"

namespace emberdeck {

void TaskGroupCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    Name = row.Text("Name");
}

}  // namespace emberdeck
