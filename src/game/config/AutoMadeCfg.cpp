// Reads one row of the table "自动产出配置表" in key order.
#include "game/config/AutoMadeCfg.h"

namespace emberdeck {

void AutoMadeCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    Maker = row.Int("Maker");
    Out = row.Int("Out");
    SpaceTime = row.Real("SpaceTime");
}

}  // namespace emberdeck
