// Tells the camera the output's pixel size when the window opens or changes size.
// What the view then shows (the camera's size, the table's edges, the backgrounds)
// is the game's screen fitting, which refits when it sees the new size.
#pragma once

namespace ember {

class Camera;

// True when the size changed.
bool FitCamera(Camera& camera, int pixelWidth, int pixelHeight);

}  // namespace ember
