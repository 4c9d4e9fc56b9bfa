// The start-up object of the splash screen: waits, cancels a pending app-open
// advert, then opens the main scene. Whether the host is switched off is the
// bridge's own setting (AllSdkManager::isSkipSDK).
#pragma once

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

    void Update() override;  // counts real time towards waitTime
    void GotoMainScene();

private:
    double elapsed_ = 0;
    bool done_ = false;
};

}  // namespace emberdeck
