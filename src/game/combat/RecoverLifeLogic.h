// Bringing dead persons back: the person a dead person card remembers comes back
// as a fresh card of its own kind, and the dead card is gone.
#pragma once

#include "engine/core/Math.h"

namespace emberdeck {

class Card;

class RecoverLifeLogic {
public:
    RecoverLifeLogic();
    ~RecoverLifeLogic();
    RecoverLifeLogic(const RecoverLifeLogic&) = delete;
    RecoverLifeLogic& operator=(const RecoverLifeLogic&) = delete;
    static RecoverLifeLogic* Ins;

    // Revives the person of dieCard at recoverPos (a table position).
    void Do_RecoverLife(Card* dieCard, ember::Vec3 recoverPos);
};

}  // namespace emberdeck
