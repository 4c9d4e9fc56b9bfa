// Reads one row of the table "人工高级制造配置表" in key order.
#include "game/config/ManHighMadeCfg.h"

namespace emberdeck {

void ManHighMadeCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    NeedPerson = row.Count("NeedPerson", 0, 99);
    ParseCardNumList(row.Text("BorrowList"), BorrowList, '+', 'x');
    ParseCardNumList(row.Text("OutCardPool"), OutCardPool, ',', '%');
    OutAmount = row.Count("OutAmount", 1, CountRange::kAmount);
    OutSpaceTime = row.Real("OutSpaceTime");
}

}  // namespace emberdeck
