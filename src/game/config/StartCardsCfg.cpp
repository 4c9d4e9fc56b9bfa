// Reads one row of the table "指定卡包配置表" in key order.
#include "game/config/StartCardsCfg.h"

namespace emberdeck {

void StartCardsCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    ParseIntList(row.Text("CardList"), CardList, ',');
}

}  // namespace emberdeck
