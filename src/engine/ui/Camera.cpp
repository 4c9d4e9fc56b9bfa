// Orthographic projection between window pixels, the table plane and the UI reference.
#include "engine/ui/Camera.h"

#include "engine/ui/Canvas.h"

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

float Camera::ReferenceScale() const {
    return pixelWidth > 0 ? float(pixelWidth) / Canvas::kReferenceWidth : 1;
}

// Width fits exactly; a taller or shorter window shows more or less reference height,
// split evenly above and below the centre.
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
