// The orthographic camera over the table. Its size is half the visible height in
// world units (2.53 on a 16:9 screen shows y from -2.53 to 2.53).
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"

namespace ember {

class Camera {
public:
    float orthographicSize = 2.53f;
    Vec3 position{0, 0, -10};
    int pixelWidth = 1280, pixelHeight = 720;

    float Aspect() const { return float(pixelWidth) / float(pixelHeight); }
    Vec3 ScreenToWorld(Vec2 screenPx) const;  // origin top left, z = 0 plane
    Vec2 WorldToScreen(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screenPx) const;
    // Screen pixels to the 1920x1080 reference of screen canvases (origin bottom left).
    // The reference screen fits inside the window, centred: by height on a wider
    // window, by width on a narrower one.
    Vec2 ScreenToReference(Vec2 screenPx) const;
    Vec2 ReferenceToScreen(Vec2 ref) const;
    float ReferenceScale() const;  // window pixels per reference pixel
};

}  // namespace ember
