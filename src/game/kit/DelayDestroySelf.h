// Destroys the object it hangs on after delayTime seconds of game time (a puff of
// smoke, a flying number).
#pragma once

#include "engine/core/Node.h"

namespace emberdeck {

class DelayDestroySelf : public ember::Node {
public:
    explicit DelayDestroySelf(float delayTime = 2)
        : ember::Node("DelayDestroySelf"), delayTime(delayTime) {
        WantsUpdate();
    }
    static DelayDestroySelf* Attach(ember::Node* obj, float delayTime = 2);

    float delayTime;
    void Update() override;

private:
    float waited_ = 0;
};

}  // namespace emberdeck
