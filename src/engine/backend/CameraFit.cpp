// Keeping the camera's pixel size (see CameraFit.h).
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
    return true;
}

}  // namespace ember
