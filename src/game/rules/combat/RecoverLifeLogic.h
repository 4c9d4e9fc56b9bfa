// Bringing dead persons back: a dead person card dropped on the revive altar
// opens the ad-or-stones gate; granted, the person it remembers comes back as a
// fresh card of its own kind and the dead card is gone. The game-over panel
// brings everyone back at once the same way.
#pragma once

#include "engine/core/Math.h"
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
    // Revives the person of dieCard at recoverPos (a table position).
    void Do_RecoverLife(Card* dieCard, ember::Vec3 recoverPos);
};

}  // namespace emberdeck
