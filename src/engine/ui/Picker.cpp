// The pointer's hit test: the last drawn raycast target under the point wins.
#include "engine/ui/Picker.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/ScrollView.h"

namespace ember {

PointerTarget* Picker::Pick(Vec2 screenPx) const {
    Vec2 ref = camera_.ScreenToReference(screenPx);
    Vec3 w = camera_.ScreenToWorld(screenPx);
    std::vector<DrawItem> order = DrawOrder(world_);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget)
            continue;
        Vec2 p = it->canvas->mode == CanvasMode::Screen ? ref : Vec2{w.x, w.y};
        if (!g->ContainsWorldPoint(p))
            continue;
        if (it->clip && !it->clip->ContainsWorldPoint(p))
            continue;
        for (Node* n = g; n; n = n->Parent()) {
            if (n->attachedPointerTarget)
                return n->attachedPointerTarget;
            if (auto* t = dynamic_cast<PointerTarget*>(n))
                return t;
        }
        return nullptr;  // a raycast target without a handler still blocks what is below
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
