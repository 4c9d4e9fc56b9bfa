// The travel shop: in some years a pedlar's cart comes to the table for the
// year; the gold box dropped on it buys one card from its goods.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace emberdeck {

class Card;

class TravelShopLogic {
public:
    TravelShopLogic();
    ~TravelShopLogic();
    TravelShopLogic(const TravelShopLogic&) = delete;
    TravelShopLogic& operator=(const TravelShopLogic&) = delete;
    static TravelShopLogic* Ins;

    ember::Ref<Card> card;  // this year's shop, or none

    // The year is over: its shop leaves.
    void DestroyCard();
    // A new year began: a shop may come.
    void Show(int years);
    // The gold box dropped on the shop buys one card; true when the drop was used.
    bool BuyCard(Card* goldBox, Card* travelShop);

private:
    uint64_t newYearSub_ = 0;
};

}  // namespace emberdeck
