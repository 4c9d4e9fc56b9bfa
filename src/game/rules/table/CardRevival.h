// Bringing a dead person back on the table: the person a dead person card
// remembers comes back as a fresh card of its own kind and the dead card is gone.
// The revive altar (RecoverLifeLogic) does it for one card once its gate is
// passed, and the game-over panel's choice does it for every dead person at once.
#pragma once

#include "engine/core/Math.h"

namespace emberdeck {

class Card;

class CardRevival {
public:
    // Revives the person of dieCard at recoverPos (a table position).
    static void Do_RecoverLife(Card* dieCard, ember::Vec3 recoverPos);
    // Every dead person card on the table is revived where it lies.
    static void RecoverAllLifes();
};

}  // namespace emberdeck
