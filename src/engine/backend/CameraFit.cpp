// Refitting the camera to the output (see CameraFit.h).
#include "engine/backend/CameraFit.h"

#include "engine/ui/Camera.h"

namespace ember {

bool FitCamera(Camera& camera, int w, int h) {
    if (w <= 0 || h <= 0)
        return false;
    if (camera.pixelWidth == w && camera.pixelHeight == h)
        return false;
    camera.pixelWidth = w;
    camera.pixelHeight = h;
    float aspect = float(w) / float(h);
    const float wide = 16.0f / 9.0f;
    camera.orthographicSize = aspect < wide ? kTableCameraSize * wide / aspect : kTableCameraSize;
    return true;
}

}  // namespace ember
