// Keeps the table in view when the output changes size: the camera takes the
// new pixel size, and on a screen narrower than 16:9 it widens its view so the
// table keeps its whole width.
#pragma once

namespace ember {

class Camera;

// True when the size changed (and the camera was refitted).
bool FitCamera(Camera& camera, int pixelWidth, int pixelHeight);

constexpr float kTableCameraSize = 2.53f;  // half the visible height on a 16:9 screen

}  // namespace ember
