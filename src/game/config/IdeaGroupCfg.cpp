// Reads one row of the table "主意分类配置表" in key order.
#include "game/config/IdeaGroupCfg.h"

namespace emberdeck {

void IdeaGroupCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    Name = row.Text("Name");
}

}  // namespace emberdeck
