// The recipe line of a card-tree entry (see CardTreeText.h).
#include "game/view/progress/CardTreeText.h"

#include "game/config/CfgMgr.h"

namespace emberdeck::CommonFunc {

// Looks up card names, with the id as the fallback, and joins them into a recipe line in the
// entry's order.
std::string CardName(int cardId) {
    auto cfg = CfgMgr::Instance ? CfgMgr::Instance->cardCfgDic.Find(cardId) : nullptr;
    return cfg ? cfg->Name : std::to_string(cardId);
}

std::string GetCardTreeChildrenStr(const CardTreeCfg& treeCfg) {
    std::string line = CardName(treeCfg.id);
    bool first = true;
    for (const CardAmount& child : treeCfg.ChildCardsIdList) {
        // Only the first ingredient follows "="; an entry without ingredients leaves the name
        // alone.
        line += (first ? "=" : "+") + CardName(child.cardId) + "*" + std::to_string(child.amount);
        first = false;
    }
    return line;
}

}  // namespace emberdeck::CommonFunc
