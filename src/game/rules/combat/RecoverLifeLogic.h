// The revive altar: a dead person card dropped on it opens the ad-or-stones
// gate; granted, the person it remembers comes back (CardRevival) where the altar
// stands and the dead card is gone.
#pragma once

#include "engine/core/Object.h"

namespace emberdeck {

class Card;

class RecoverLifeLogic {
public:
    RecoverLifeLogic();
    ~RecoverLifeLogic();
    RecoverLifeLogic(const RecoverLifeLogic&) = delete;
    RecoverLifeLogic& operator=(const RecoverLifeLogic&) = delete;
    static RecoverLifeLogic* Ins;

    // The dead card and the altar of the revival being offered.
    ember::Ref<Card> tmpDieCard;
    ember::Ref<Card> tmpRecoverCard;

    // A lone dead person card dropped on the revive altar: the gate opens (a frame
    // later); true when the revival was offered and nothing is to be stacked.
    bool Recover(Card* dieCard, Card* recoverCard);
};

}  // namespace emberdeck
