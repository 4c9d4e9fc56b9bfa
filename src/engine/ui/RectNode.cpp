// Rectangle tests and corners through the node's transform.
#include "engine/ui/RectNode.h"

#include <cmath>

namespace ember {

// Takes the point into the node's own space, so a rotated rectangle is tested as an upright one;
// points on the edges count as inside.
bool RectNode::ContainsWorldPoint(Vec2 p) const {
    if (IsFlat())
        return false;
    const Vec2 local = InverseTransformXY(p);
    float x0 = -pivot_.x * size_.x, y0 = -pivot_.y * size_.y;
    return local.x >= x0 && local.x <= x0 + size_.x && local.y >= y0 && local.y <= y0 + size_.y;
}

void RectNode::WorldCorners(Vec3 out[4]) const {
    // The default 100x100 size and centred pivot give -50 here and 50 for x1 and y1.
    float x0 = -pivot_.x * size_.x, y0 = -pivot_.y * size_.y;
    float x1 = x0 + size_.x, y1 = y0 + size_.y;
    // Under rotation out[0] and out[2] need not be the world minimum and maximum.
    out[0] = TransformPoint({x0, y0, 0});
    out[1] = TransformPoint({x0, y1, 0});
    out[2] = TransformPoint({x1, y1, 0});
    out[3] = TransformPoint({x1, y0, 0});
}

}  // namespace ember
