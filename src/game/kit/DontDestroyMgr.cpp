// The global manager object (see DontDestroyMgr.h).
#include "game/kit/DontDestroyMgr.h"

#include "game/kit/TimeSystem.h"

namespace emberdeck {

bool DontDestroyMgr::isCreateIns = false;

namespace {

// The "DontDestroy" template: an object at the origin carrying the delayed calls.
class GlobalManager : public ember::Node {
public:
    GlobalManager() : ember::Node("GlobalManager") { AddChild<TimeSystem>(); }
    // A new game (a test's, a restart) makes its own.
    void OnDestroy() override { DontDestroyMgr::isCreateIns = false; }
};

}  // namespace

ember::Node* DontDestroyMgr::Create(ember::Node* parent) {
    if (isCreateIns || !parent)
        return nullptr;
    auto* global = parent->AddChild<GlobalManager>();
    global->SetPosition({0, 0, 0});
    isCreateIns = true;
    return global;
}

}  // namespace emberdeck
