// The global manager object: made once, at the origin, named "GlobalManager", from
// the "DontDestroy" template (here: the object that hosts the delayed calls). Later
// requests do nothing while it lives.
#pragma once

#include "engine/core/Node.h"

namespace emberdeck {

class DontDestroyMgr {
public:
    static bool isCreateIns;
    // Makes "GlobalManager" under parent unless it exists; returns it, or none when
    // it was made already.
    static ember::Node* Create(ember::Node* parent);
};

}  // namespace emberdeck
