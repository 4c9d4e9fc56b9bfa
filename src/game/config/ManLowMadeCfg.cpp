// Reads one row of the table "人工低级制造配置表" in key order.
#include "game/config/ManLowMadeCfg.h"

namespace emberdeck {

void ManLowMadeCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    NeedPerson = row.Count("NeedPerson", 0, 99);
    Borrow = row.Int("Borrow");
    ParseCardNumList(row.Text("OutCardPool"), OutCardPool, ',', '%');
    OutAmount = row.Count("OutAmount", 1, CountRange::kAmount);
    OutSpaceTime = row.Real("OutSpaceTime");
}

}  // namespace emberdeck
