// Orthographic projection between window pixels, the table plane and the UI reference.
#include "engine/ui/Camera.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace ember {

namespace {
float UnitsPerPixel(const Camera& c) {
    return c.pixelHeight > 0 ? 2 * c.orthographicSize / float(c.pixelHeight) : 0;
}
}  // namespace

Vec3 Camera::ScreenToWorld(Vec2 s) const {
    float u = UnitsPerPixel(*this);
    return {position.x + (s.x - pixelWidth / 2.0f) * u, position.y + (pixelHeight / 2.0f - s.y) * u,
            0};
}

Vec2 Camera::WorldToScreen(Vec3 w) const {
    float u = UnitsPerPixel(*this);
    if (u == 0)
        return {};
    return {pixelWidth / 2.0f + (w.x - position.x) / u,
            pixelHeight / 2.0f - (w.y - position.y) / u};
}

Ray Camera::ScreenPointToRay(Vec2 s) const {
    Vec3 onPlane = ScreenToWorld(s);
    return {{onPlane.x, onPlane.y, position.z}, {0, 0, 1}};
}

// The whole reference screen always shows: a window wider than 16:9 fits the
// reference height and shows more width, a narrower one fits the width and shows
// more height, split evenly about the centre either way.
float Camera::ReferenceScale() const {
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return 1;
    return std::min(float(pixelWidth) / Canvas::kReferenceWidth,
                    float(pixelHeight) / Canvas::kReferenceHeight);
}

Vec2 Camera::ScreenToReference(Vec2 s) const {
    float k = ReferenceScale();
    return {Canvas::kReferenceWidth / 2 + (s.x - pixelWidth / 2.0f) / k,
            Canvas::kReferenceHeight / 2 + (pixelHeight / 2.0f - s.y) / k};
}

Vec2 Camera::ReferenceToScreen(Vec2 r) const {
    float k = ReferenceScale();
    return {pixelWidth / 2.0f + (r.x - Canvas::kReferenceWidth / 2) * k,
            pixelHeight / 2.0f - (r.y - Canvas::kReferenceHeight / 2) * k};
}

}  // namespace ember
