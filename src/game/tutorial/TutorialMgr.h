// The scripted first game. While it runs the whole game behaves differently
// (nothing is saved, production runs faster, ...); this is the flag and the
// speed-up everybody reads. The script itself grows here with the tutorial.
#pragma once

#include "engine/core/Node.h"

namespace emberdeck {

class TutorialMgr : public ember::Node {
public:
    TutorialMgr();
    ~TutorialMgr() override;
    static TutorialMgr* Ins;

    // The tutorial runs.
    bool isShowing = false;
    // How many times faster timed stack actions run while the tutorial runs.
    float actionSpeed = 4;
};

}  // namespace emberdeck
