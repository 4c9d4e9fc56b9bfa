// The hand on the table (see CardHold.h).
#include "game/rules/table/CardHold.h"

namespace emberdeck {

CardHold* CardHold::Ins = nullptr;

CardHold::CardHold() {
    Ins = this;
}

CardHold::~CardHold() {
    if (Ins == this)
        Ins = nullptr;
}

}  // namespace emberdeck
