// Reads one row of the table "卡包配置表" in key order.
#include "game/config/CardBagCfg.h"

namespace emberdeck {

void CardBagCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    Name = row.Text("Name");
    NeedGold = row.Int("NeedGold");
    TaskAmount = row.Int("TaskAmount");
    ParseCardNumList(row.Text("NormalOutList"), NormalOutList, ',', '%');
    NormalOutAmount = row.Int("NormalOutAmount");
    ParseCardNumList(row.Text("SpecialList"), SpecialList, ',', '%');
    SpecialAmount = row.Int("SpecialAmount");
}

}  // namespace emberdeck
