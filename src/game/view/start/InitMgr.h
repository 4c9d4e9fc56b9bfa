// The start-up object of the splash screen: waits, cancels a pending app-open
// advert, then opens the main scene. Whether the host is switched off is the
// bridge's own setting (AllSdkManager::isSkipSDK). The first launch shows the
// splash its full time; every later one may cut it short with a click or a key
// (remembered under "SplashSeen").
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Node.h"

namespace emberdeck {

class InitMgr : public ember::Node {
public:
    InitMgr();
    ~InitMgr() override;
    static InitMgr* Ins;

    float waitTime = 5;

    // Set by the host: loading the main scene.
    std::function<void()> loadMainScene;

    static constexpr const char* kSplashSeen = "SplashSeen";

    void Update() override;  // counts real time towards waitTime
    void GotoMainScene();
    bool CanSkip() const { return canSkip_; }

private:
    double elapsed_ = 0;
    bool done_ = false;
    bool canSkip_ = false;
    bool skipAsked_ = false;
    uint64_t presses_ = 0;
    int keyListener_ = 0;
};

}  // namespace emberdeck
