// Reads one row of the table "成就组配置表" in key order.
#include "game/config/AchieveGroupCfg.h"

namespace emberdeck {

void AchieveGroupCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    Name = row.Text("Name");
}

}  // namespace emberdeck
