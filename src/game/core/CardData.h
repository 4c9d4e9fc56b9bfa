// The saved state of one card, and one saved stack of them (root first).
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace emberdeck {

struct CardData {
    int id = 0;
    ember::Vec3 pos;  // world position on the table
    int blood = 0;
    int provideFood = 0;
    int diePersonId = 0;
    int lowMadeCfgId = -1;  // the gathering this card remembers; -1 when none
    int lowRemainAmount = 0;
    bool operator==(const CardData&) const = default;
};

struct CardGroup {
    std::vector<CardData> cardsData;  // root first, then the stacked cards bottom to top
};

}  // namespace emberdeck
