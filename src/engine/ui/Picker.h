// The pointer's hit test over the node tree: screen canvases first (last drawn
// wins), then the world canvas. The hit is the topmost active Graphic with
// raycastTarget under the point; the event goes to the nearest PointerTarget
// among it and its ancestors.
#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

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
    struct Walk;
    struct Kind {
        bool graphic = false;
        bool scrollView = false;
    };
    // What a node is, by its dynamic type, found once per type.
    Kind KindOf(const Node& n) const;
    World& world_;
    const Camera& camera_;
    mutable std::vector<std::pair<const std::type_info*, Kind>> kinds_;
};

}  // namespace ember
