// Reads one row of the table "非人类死亡配置表" in key order.
#include "game/config/NotManDieCfg.h"

namespace emberdeck {

void NotManDieCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    ParseCardNumList(row.Text("OutIdList"), OutIdList, ',', '%');
    OutAmount = row.Count("OutAmount", 0, CountRange::kAmount);
}

}  // namespace emberdeck
