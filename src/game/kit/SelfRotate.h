// Spins the object it hangs on clockwise (as the camera sees it) at speed degrees
// a second of game time, while the object is active.
#pragma once

#include "engine/core/Node.h"

namespace emberdeck {

class SelfRotate : public ember::Node {
public:
    explicit SelfRotate(float speed = 5) : ember::Node("SelfRotate"), speed(speed) {
        WantsUpdate();
    }
    static SelfRotate* Attach(ember::Node* obj, float speed = 5);

    float speed;  // degrees per second
    void Update() override;
};

}  // namespace emberdeck
