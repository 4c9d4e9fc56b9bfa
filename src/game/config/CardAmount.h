// A card id with an amount: a count of cards in recipe lists, a relative weight
// in seed lists (the pools one card is drawn from).
#pragma once

namespace emberdeck {

struct CardAmount {
    int cardId = 0;
    int amount = 0;

    friend bool operator==(const CardAmount&, const CardAmount&) = default;
};

}  // namespace emberdeck
