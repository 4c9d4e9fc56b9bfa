// What a bought bag needs of the refresh button: after it threw its last card
// (no monster among them) the bag is offered again where it lay, and leaving the
// table takes the offer away.
// The refresh button (RefreshCardsPanel) fills RefreshOffer::Ins in its
// constructor and clears it in its destructor. A game built without it offers
// nothing.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace emberdeck {

class Card;

class RefreshOffer {
public:
    static inline RefreshOffer* Ins = nullptr;

    // Offers to draw bag bagId again at pos, for the cards it just threw.
    virtual void Show(ember::Vec3 pos, int bagId, const std::vector<Card*>& cards) = 0;
    // Takes the offer away.
    virtual void Hide() = 0;

protected:
    ~RefreshOffer() = default;
};

}  // namespace emberdeck
