// Timed self-destruction (see DelayDestroySelf.h).
#include "game/kit/DelayDestroySelf.h"

#include "engine/Engine.h"

namespace emberdeck {

// The timer becomes a child of obj, which is how Update finds what to destroy: its own parent.
DelayDestroySelf* DelayDestroySelf::Attach(ember::Node* obj, float delayTime) {
    return obj ? obj->AddChild<DelayDestroySelf>(delayTime) : nullptr;
}

void DelayDestroySelf::Update() {
    auto* engine = ember::Engine::Ins;
    if (!engine || !Parent())
        return;
    // Fires on the first frame whose total reaches the delay.
    waited_ += engine->clock.DeltaTime();
    if (waited_ >= delayTime)
        engine->world.Destroy(Parent());
}

}  // namespace emberdeck
