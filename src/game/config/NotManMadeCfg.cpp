// Reads one row of the table "非人工制造配置表" in key order.
#include "game/config/NotManMadeCfg.h"

namespace emberdeck {

void NotManMadeCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    Maker = row.Int("Maker");
    ParseCardNumList(row.Text("MatList"), MatList, '+', 'x');
    OutCard = row.Int("OutCard");
    OutAmount = row.Count("OutAmount", 1, CountRange::kAmount);
    WaitTime = row.Real("WaitTime");
}

}  // namespace emberdeck
