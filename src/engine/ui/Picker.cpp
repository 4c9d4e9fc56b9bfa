// The pointer's hit test: the last drawn raycast target under the point wins.
//
// It walks the node tree itself in reverse draw order instead of building the
// whole draw order: a screen canvas stops at its first hit; a canvas drawn by
// depth keeps the nearest hit (what it would draw last). The point is carried
// down the tree one node's transform at a time, so most graphics are ruled out
// without a walk up their parents; a graphic that passes that rough test is
// confirmed by the same exact test as always.
#include "engine/ui/Picker.h"

#include <cmath>
#include <typeinfo>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/ScrollView.h"

namespace ember {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kFlat = 1e-6f;

float Div(float a, float b) {
    return std::fabs(b) < kFlat ? 0.0f : a / b;
}

// One node's inverse transform on a point of its parent's frame (x and y; z never
// reaches them).
Vec2 IntoLocal(const Node& n, Vec2 p) {
    Vec3 t = n.LocalPosition(), r = n.LocalRotation(), s = n.LocalScale();
    p = {p.x - t.x, p.y - t.y};
    if (float rz = r.z * kDegToRad; rz != 0) {
        float c = std::cos(rz), sn = std::sin(rz);
        p = {p.x * c + p.y * sn, -p.x * sn + p.y * c};
    }
    if (r.x != 0)
        p.y = Div(p.y, std::cos(r.x * kDegToRad));
    if (r.y != 0)
        p.x = Div(p.x, std::cos(r.y * kDegToRad));
    // Most nodes keep scale 1; leaving out a division by 1 changes nothing.
    return {s.x == 1 ? p.x : Div(p.x, s.x), s.y == 1 ? p.y : Div(p.y, s.y)};
}

// The rough test: inside the rectangle with a margin for rounding.
bool RoughlyInside(const RectNode& g, Vec2 local) {
    Vec2 size = g.Size(), pivot = g.Pivot();
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    float margin = 1e-4f * (std::fabs(size.x) + std::fabs(size.y)) + 1e-4f;
    return local.x >= x0 - margin && local.x <= x0 + size.x + margin && local.y >= y0 - margin &&
           local.y <= y0 + size.y + margin;
}
}  // namespace

Picker::Kind Picker::KindOf(const Node& n) const {
    const std::type_info* type = &typeid(n);
    for (const auto& [t, k] : kinds_)
        if (t == type)
            return k;
    Kind k{dynamic_cast<const Graphic*>(&n) != nullptr,
           dynamic_cast<const ScrollView*>(&n) != nullptr};
    kinds_.push_back({type, k});
    return k;
}

struct Picker::Walk {
    const Picker& picker;
    Vec2 p;      // the point in the canvas's world space
    bool depth;  // keep the nearest hit instead of the first
    Graphic* best = nullptr;
    float bestZ = 0;

    bool Hits(const Graphic& g, Vec2 local, const ScrollView* clip) const {
        return RoughlyInside(g, local) && g.ContainsWorldPoint(p) &&
               (!clip || clip->ContainsWorldPoint(p));
    }

    // True once the hit is final.
    bool Visit(Node& n, Vec2 parentPoint, const ScrollView* clip) {
        if (!n.ActiveSelf())
            return false;
        Kind kind = picker.KindOf(n);
        auto* g = kind.graphic && static_cast<Graphic&>(n).raycastTarget ? &static_cast<Graphic&>(n)
                                                                         : nullptr;
        const std::vector<Node*>& children = n.Children();
        if (children.empty() && !g)
            return false;  // most of a card: pictures and labels that catch nothing
        Vec2 local = IntoLocal(n, parentPoint);
        const ScrollView* childClip = kind.scrollView ? static_cast<const ScrollView*>(&n) : clip;
        if (depth) {
            // Every graphic is a candidate, so walk in tree order (the order the nodes were
            // made in, kinder to memory). Drawn farther z first and tree order for ties:
            // the nearest wins, and of equally near ones the latest.
            if (g && Hits(*g, local, clip)) {
                float z = g->Position().z;
                if (!best || z <= bestZ) {
                    best = g;
                    bestZ = z;
                }
            }
            for (Node* child : children)
                Visit(*child, local, childClip);
            return false;
        }
        for (size_t i = children.size(); i-- > 0;)
            if (Visit(*children[i], local, childClip))
                return true;
        if (!g || !Hits(*g, local, clip))
            return false;
        best = g;
        return true;
    }
};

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
    Vec2 ref = camera_.ScreenToReference(screenPx);
    Vec3 w = camera_.ScreenToWorld(screenPx);
    std::vector<Canvas*> canvases = CanvasOrder(world_);
    Graphic* hit = nullptr;
    std::vector<const Node*> chain;
    for (auto it = canvases.rbegin(); it != canvases.rend() && !hit; ++it) {
        Canvas& c = **it;
        Walk walk{*this, c.mode == CanvasMode::Screen ? ref : Vec2{w.x, w.y}, SortsByDepth(c)};
        // The point in the frame of the canvas's parent.
        chain.clear();
        for (const Node* n = c.Parent(); n; n = n->Parent())
            chain.push_back(n);
        Vec2 at = walk.p;
        for (auto n = chain.rbegin(); n != chain.rend(); ++n)
            at = IntoLocal(**n, at);
        walk.Visit(c, at, nullptr);
        hit = walk.best;
    }
    return hit;
}

PointerEvent Picker::Project(Vec2 screenPx) const {
    PointerEvent e;
    e.screen = screenPx;
    e.reference = camera_.ScreenToReference(screenPx);
    e.world = Physics::RayToPlane(camera_.ScreenPointToRay(screenPx), 0);
    return e;
}

}  // namespace ember
