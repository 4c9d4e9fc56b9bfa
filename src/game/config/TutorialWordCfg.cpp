// Reads one row of the table "新手教程文字配置表" in key order.
#include "game/config/TutorialWordCfg.h"

namespace emberdeck {

void TutorialWordCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    Word = row.Text("Word");
}

}  // namespace emberdeck
