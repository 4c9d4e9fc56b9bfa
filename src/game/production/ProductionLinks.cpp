// Production's links to optional parts of the game (see ProductionLinks.h).
#include "game/production/ProductionLinks.h"

namespace emberdeck {

ProductionLinks* ProductionLinks::Ins = nullptr;

ProductionLinks::ProductionLinks() {
    Ins = this;
}

ProductionLinks::~ProductionLinks() {
    if (Ins == this)
        Ins = nullptr;
}

}  // namespace emberdeck
