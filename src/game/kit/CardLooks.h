// The looks of the cards: the border tint and name colour per card kind, and per
// special card id (0 to 12), as the table and the encyclopedia use them.
#pragma once

#include <vector>

#include "game/rules/table/StackSceneMgr.h"

namespace emberdeck {

struct CardLooks {
    // One look per kind from Person to Idea, in kind order.
    static std::vector<CardLookInfo> Kinds();
    // Indexed by special card id, an entry at every id from 0 to 12.
    static std::vector<SpecialLookInfo> Specials();
    static constexpr int kSpecialCount = 13;
};

}  // namespace emberdeck
