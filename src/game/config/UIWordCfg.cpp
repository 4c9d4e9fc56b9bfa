// Reads one row of the table "界面文字配置表" in key order.
#include "game/config/UIWordCfg.h"

namespace emberdeck {

void UIWordCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    Word = row.Text("Word");
}

}  // namespace emberdeck
