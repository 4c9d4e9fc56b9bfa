// The pointer's hit test: the last drawn raycast target under the point wins.
#include "engine/ui/Picker.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/ScrollView.h"

namespace ember {

PointerTarget* Picker::Pick(Vec2 screenPx) const {
    for (Node* n = PickGraphic(screenPx); n; n = n->Parent()) {
        if (n->attachedPointerTarget)
            return n->attachedPointerTarget;
        if (auto* t = dynamic_cast<PointerTarget*>(n))
            return t;
    }
    return nullptr;  // a raycast target without a handler still blocks what is below
}

Graphic* Picker::PickGraphic(Vec2 screenPx) const {
    // The last drawn raycast target under the point: the kept draw order's
    // raycast targets read backwards, so what is seen on top is what is hit.
    const Vec2 ref = camera_.ScreenToReference(screenPx);
    const Vec3 w = camera_.ScreenToWorld(screenPx);
    const std::vector<DrawItem>& order = PickOrder(world_);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* g = it->graphic;
        const Vec2 p = it->canvas->mode == CanvasMode::Screen ? ref : Vec2{w.x, w.y};
        if (g->ContainsWorldPoint(p) && (!it->clip || it->clip->ContainsWorldPoint(p)))
            return g;
    }
    return nullptr;
}

PointerEvent Picker::Project(Vec2 screenPx) const {
    PointerEvent e;
    e.screen = screenPx;
    e.reference = camera_.ScreenToReference(screenPx);
    e.world = Physics::RayToPlane(camera_.ScreenPointToRay(screenPx), 0);
    return e;
}

}  // namespace ember
