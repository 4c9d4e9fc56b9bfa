// The splash-screen start-up object (see InitMgr.h).
#include "game/view/start/InitMgr.h"

#include "engine/Engine.h"
#include "game/rules/platform/AllSdkManager.h"

namespace emberdeck {

// Adds up unscaled frame time until waitTime is reached, then opens the main scene once; calling
// GotoMainScene directly does the same early.
InitMgr* InitMgr::Ins = nullptr;

InitMgr::InitMgr() : ember::Node("InitMgr") {
    Ins = this;
    WantsUpdate();
}

InitMgr::~InitMgr() {
    if (Ins == this)
        Ins = nullptr;
}

void InitMgr::Update() {
    if (done_)
        return;
    elapsed_ += ember::Engine::Ins ? ember::Engine::Ins->clock.UnscaledDeltaTime() : 0;
    if (elapsed_ >= waitTime)
        GotoMainScene();
}

void InitMgr::GotoMainScene() {
    if (done_)
        return;
    // Set before the calls below, so a nested call made from loadMainScene returns at once.
    done_ = true;
    if (AllSdkManager::Ins)
        AllSdkManager::Ins->CancleLoadingAppOpenAD();
    if (loadMainScene)
        loadMainScene();
}

}  // namespace emberdeck
