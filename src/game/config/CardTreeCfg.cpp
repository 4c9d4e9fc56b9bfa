// Reads one card tree entry; "None" marks a card that is used in nothing.
#include "game/config/CardTreeCfg.h"

namespace emberdeck {

void CardTreeCfg::Parse(const CfgRow& row) {
    id = row.Int("ID");
    ParseCardNumList(row.Text("ChildCardsIdList"), ChildCardsIdList, '+', 'x');
    const std::string& parents = row.Text("ParentCardsIdList");
    if (parents != "None")
        ParseIntList(parents, ParentCardsIdList, '%');
}

}  // namespace emberdeck
