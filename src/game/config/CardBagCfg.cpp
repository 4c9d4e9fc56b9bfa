// Reads one row of the table "卡包配置表" in key order.
#include "game/config/CardBagCfg.h"

namespace emberdeck {

void CardBagCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    Name = row.Text("Name");
    NeedGold = row.Count("NeedGold", 0, CountRange::kValue);
    TaskAmount = row.Count("TaskAmount", 0, CountRange::kValue);
    ParseCardNumList(row.Text("NormalOutList"), NormalOutList, ',', '%');
    NormalOutAmount = row.Count("NormalOutAmount", 0, CountRange::kAmount);
    ParseCardNumList(row.Text("SpecialList"), SpecialList, ',', '%');
    SpecialAmount = row.Count("SpecialAmount", 0, CountRange::kAmount);
}

}  // namespace emberdeck
