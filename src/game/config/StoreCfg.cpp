// Reads one store offer; what the offer sells follows from its id.
#include "game/config/StoreCfg.h"

#include "engine/log/Log.h"

namespace emberdeck {

void StoreCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    if (id == kDisableAdOfferId)
        buyType = StoreBuyType::DisableAD;
    else if (id > kDisableAdOfferId)
        ember::Log::Error("错误：商店配置表异常!");
    MoneyPrice = row.Real("Price");
    NormalAmount = row.Count("NormalAmount", 0, CountRange::kValue);
    FreeAmount = row.Count("FreeAmount", 0, CountRange::kValue);
    Info = row.Text("Info");
}

}  // namespace emberdeck
