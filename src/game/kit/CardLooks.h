// The looks of the cards: the border tint and name colour per card kind, and per
// special card id (0 to 12), as the table and the encyclopedia use them. The
// table manager holds the tables it shows (StackSceneMgr::cardLookCfgs and
// specialCardLookCfgs), made from these.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/CardType.h"

namespace emberdeck {

// The look of one card kind: border and badge pictures and the name colour.
struct SpecialLookInfo {
    std::string borerSprite;
    std::string goldSprite;
    std::string foodSprite;
    std::string bloodSprite;
    ember::Color nameColor = ember::Color::Black();
    ember::Color borderColor = ember::Color::White();  // tint of the border picture
};

struct CardLookInfo : SpecialLookInfo {
    CardType borderType = CardType::Unknow;
};

struct CardLooks {
    // One look per kind from Person to Idea, in kind order.
    static std::vector<CardLookInfo> Kinds();
    // Indexed by special card id, an entry at every id from 0 to 12.
    static std::vector<SpecialLookInfo> Specials();
    static constexpr int kSpecialCount = 13;
};

}  // namespace emberdeck
