// The splash-screen start-up object (see InitMgr.h).
#include "game/view/start/InitMgr.h"

#include "engine/Engine.h"
#include "game/rules/platform/AllSdkManager.h"

namespace emberdeck {

// Two inputs end the splash, elapsed real time and a skip request, and Update weighs both each
// frame until GotoMainScene latches done_. Clicks are found by comparing press counts, keys
// through a listener; both only set skipAsked_.
InitMgr* InitMgr::Ins = nullptr;

InitMgr::InitMgr() : ember::Node("InitMgr") {
    Ins = this;
    WantsUpdate();
    if (auto* engine = ember::Engine::Ins) {
        canSkip_ = engine->Store().HasKey(kSplashSeen);
        // Presses made before this point form the baseline, so they don't count as a skip.
        presses_ = engine->input.Presses();
        if (canSkip_)
            keyListener_ = engine->input.AddKeyListener([this](int) { skipAsked_ = true; });
    }
}

InitMgr::~InitMgr() {
    if (keyListener_ && ember::Engine::Ins)
        ember::Engine::Ins->input.RemoveKeyListener(keyListener_);
    if (Ins == this)
        Ins = nullptr;
}

void InitMgr::Update() {
    if (done_)
        return;
    auto* engine = ember::Engine::Ins;
    elapsed_ += engine ? engine->clock.UnscaledDeltaTime() : 0;
    if (canSkip_ && engine && engine->input.Presses() != presses_)
        skipAsked_ = true;
    if (elapsed_ >= waitTime || skipAsked_)
        GotoMainScene();
}

void InitMgr::GotoMainScene() {
    if (done_)
        return;
    // Set before the callback, so a repeated or nested call does nothing.
    done_ = true;
    if (auto* engine = ember::Engine::Ins) {
        if (keyListener_)
            engine->input.RemoveKeyListener(keyListener_);
        keyListener_ = 0;
        // canSkip_ was read in the constructor, so writing the key here affects only later
        // launches.
        if (!engine->Store().HasKey(kSplashSeen)) {
            engine->Store().SetInt(kSplashSeen, 1);
            engine->Store().Save();
        }
    }
    if (AllSdkManager::Ins)
        AllSdkManager::Ins->CancleLoadingAppOpenAD();
    if (loadMainScene)
        loadMainScene();
}

}  // namespace emberdeck
