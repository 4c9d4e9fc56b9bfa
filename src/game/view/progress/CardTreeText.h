// The recipe line of a card-tree entry ("Axe=Stone*1+Wood*2"): the made card's
// name, then each ingredient's name with its count in the entry's order. The
// idea detail panel writes it into its description and the HUD pins it on the
// table as the applied idea's tip.
#pragma once

#include <string>

namespace emberdeck {
struct CardTreeCfg;
}

namespace emberdeck::CommonFunc {

// A card the table lacks shows its id, so a damaged entry still reads.
std::string GetCardTreeChildrenStr(const CardTreeCfg& treeCfg);
// The card's name, or its id when the card table lacks it.
std::string CardName(int cardId);

}  // namespace emberdeck::CommonFunc
