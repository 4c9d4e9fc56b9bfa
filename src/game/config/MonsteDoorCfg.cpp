// Reads one row of the table "怪物入口配置表" in key order.
#include "game/config/MonsteDoorCfg.h"

namespace emberdeck {

void MonsteDoorCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    Year = row.Int("Year");
    MonsterAmount = row.Int("MonsterAmount");
    WaitTime = row.Real("WaitTime");
    ParseCardNumList(row.Text("MonsterSeed"), MonsterSeed, ',', '%');
}

}  // namespace emberdeck
