// A spinning decoration (see SelfRotate.h).
#include "game/kit/SelfRotate.h"

#include "engine/Engine.h"

namespace emberdeck {

SelfRotate* SelfRotate::Attach(ember::Node* obj, float speed) {
    return obj ? obj->AddChild<SelfRotate>(speed) : nullptr;
}

void SelfRotate::Update() {
    ember::Node* obj = Parent();
    if (!obj || !ember::Engine::Ins || !obj->ActiveInHierarchy())
        return;
    ember::Vec3 r = obj->LocalRotation();
    // Scaling by the frame time keeps the spin independent of frame rate: at speed 5, a frame of
    // 0.02 seconds takes 0.1 degrees off z.
    r.z -= speed * ember::Engine::Ins->clock.DeltaTime();
    obj->SetLocalRotation(r);
}

}  // namespace emberdeck
