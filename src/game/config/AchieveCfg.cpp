// Reads one row of the table "成就配置表" in key order.
#include "game/config/AchieveCfg.h"

namespace emberdeck {

void AchieveCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    Title = row.Text("Title");
    Name = row.Text("Name");
    achieveType = static_cast<AchieveType>(row.Int("AchieveType"));
    TargetCard = row.Int("TargetCard");
    ParseIntList(row.Text("AchieveValueList"), AchieveValueList, ';');
}

}  // namespace emberdeck
