// Reads one row of the table "组合消失出新卡配置表" in key order.
#include "game/config/CombineDestroyNewCfg.h"

namespace emberdeck {

void CombineDestroyNewCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    ParseIntList(row.Text("CardList"), CardList, ',');
    ParseCardNumList(row.Text("NewCard"), NewCard, ',', '%');
}

}  // namespace emberdeck
