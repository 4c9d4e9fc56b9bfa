// The pointer's hit test over the node tree: screen canvases first (last drawn
// wins), then the world canvas. The hit is the topmost active Graphic with
// raycastTarget under the point; the event goes to the nearest PointerTarget
// among it and its ancestors.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Camera.h"

namespace ember {

class World;

class Picker {
public:
    Picker(World& world, const Camera& camera) : world_(world), camera_(camera) {}
    PointerTarget* Pick(Vec2 screenPx) const;
    PointerEvent Project(Vec2 screenPx) const;

private:
    World& world_;
    const Camera& camera_;
};

}  // namespace ember
