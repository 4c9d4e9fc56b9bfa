// Rectangle tests and corners through the node's transform.
#include "engine/ui/RectNode.h"

#include <cmath>

namespace ember {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// True when the node or a parent is scaled to nothing or turned edge-on (a card
// half way through its flip): then it covers no point at all.
bool Flat(const Node* n) {
    for (; n; n = n->Parent()) {
        Vec3 s = n->LocalScale(), r = n->LocalRotation();
        if (s.x == 0 || s.y == 0 || std::fabs(std::cos(r.x * kDegToRad)) < 1e-6f ||
            std::fabs(std::cos(r.y * kDegToRad)) < 1e-6f)
            return true;
    }
    return false;
}
}  // namespace

bool RectNode::ContainsWorldPoint(Vec2 p) const {
    if (Flat(this))
        return false;
    Vec3 local = InverseTransformPoint({p.x, p.y, Position().z});
    float x0 = -pivot_.x * size_.x, y0 = -pivot_.y * size_.y;
    return local.x >= x0 && local.x <= x0 + size_.x && local.y >= y0 && local.y <= y0 + size_.y;
}

void RectNode::WorldCorners(Vec3 out[4]) const {
    float x0 = -pivot_.x * size_.x, y0 = -pivot_.y * size_.y;
    float x1 = x0 + size_.x, y1 = y0 + size_.y;
    out[0] = TransformPoint({x0, y0, 0});
    out[1] = TransformPoint({x0, y1, 0});
    out[2] = TransformPoint({x1, y1, 0});
    out[3] = TransformPoint({x1, y0, 0});
}

}  // namespace ember
