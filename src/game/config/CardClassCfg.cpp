// Reads one row of the table "卡牌百科分类配置表" in key order.
#include "game/config/CardClassCfg.h"

namespace emberdeck {

void CardClassCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    Name = row.Text("Name");
}

}  // namespace emberdeck
