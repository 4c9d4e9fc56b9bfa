// After the window changes size: is every card on the table and every element of
// the HUD (or of the start screen) still inside the view? The desktop loop logs
// the answer once per size, so a layout that slips off screen shows in the log.
#pragma once

#include <string>
#include <vector>

namespace ember {
class Camera;
}

namespace emberdeck {

// The names of what lies (partly) outside the camera's view; empty when all is in.
std::vector<std::string> OutsideTheView(const ember::Camera& camera);

// Logs "fit check WxH: ..." for the camera's size: an info line when everything is
// inside, an error naming what is not.
void LogFitCheck(const ember::Camera& camera);

}  // namespace emberdeck
