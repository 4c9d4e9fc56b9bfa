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

void EconomyLinks::Analytics(const std::string& event, const std::string& param,
                             const std::string& value) {
    if (Ins && Ins->analytics)
        Ins->analytics(event, param, value);
}

}  // namespace emberdeck
