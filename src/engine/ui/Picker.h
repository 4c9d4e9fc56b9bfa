// The pointer's hit test over the kept draw order: the hit is the last drawn
// active Graphic with raycastTarget under the point (screen canvases over the
// world canvas), so drawing and picking never disagree; the event goes to the
// nearest PointerTarget among it and its ancestors.
#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Camera.h"

namespace ember {

class World;
class Node;
class Graphic;

class Picker {
public:
    Picker(World& world, const Camera& camera) : world_(world), camera_(camera) {}
    PointerTarget* Pick(Vec2 screenPx) const;
    // The topmost raycast target drawn under the point, or none: what Pick starts from.
    Graphic* PickGraphic(Vec2 screenPx) const;
    PointerEvent Project(Vec2 screenPx) const;

private:
    World& world_;
    const Camera& camera_;
};

}  // namespace ember
