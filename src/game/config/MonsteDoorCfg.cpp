// Reads one row of the table "怪物入口配置表" in key order.
#include "game/config/MonsteDoorCfg.h"

namespace emberdeck {

void MonsteDoorCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    Year = row.Count("Year", 0, CountRange::kYear);
    MonsterAmount = row.Count("MonsterAmount", 0, CountRange::kAmount);
    WaitTime = row.Real("WaitTime");
    ParseCardNumList(row.Text("MonsterSeed"), MonsterSeed, ',', '%');
}

}  // namespace emberdeck
