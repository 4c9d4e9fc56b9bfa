// The economy's links to optional parts of the game (see EconomyLinks.h).
#include "game/economy/EconomyLinks.h"

#include "game/tutorial/TutorialMgr.h"

namespace emberdeck {

EconomyLinks* EconomyLinks::Ins = nullptr;

EconomyLinks::EconomyLinks() {
    Ins = this;
}

EconomyLinks::~EconomyLinks() {
    if (Ins == this)
        Ins = nullptr;
}

bool EconomyLinks::Tutorial() {
    return TutorialMgr::Ins && TutorialMgr::Ins->isShowing;
}

}  // namespace emberdeck
