// Reads one row of the table "组合创新配置表" in key order.
#include "game/config/CombineNewCfg.h"

namespace emberdeck {

void CombineNewCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    ParseCardNumList(row.Text("IdList"), IdList, '+', 'x');
    NewID = row.Int("NewID");
    WaitTime = row.Real("WaitTime");
}

}  // namespace emberdeck
