// The tutorial manager (see TutorialMgr.h).
#include "game/tutorial/TutorialMgr.h"

namespace emberdeck {

TutorialMgr* TutorialMgr::Ins = nullptr;

TutorialMgr::TutorialMgr() : ember::Node("TutorialMgr") {
    Ins = this;
}

TutorialMgr::~TutorialMgr() {
    if (Ins == this)
        Ins = nullptr;
}

}  // namespace emberdeck
