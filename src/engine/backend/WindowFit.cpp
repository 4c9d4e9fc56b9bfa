// Where a new window opens (see WindowFit.h).
#include "engine/backend/WindowFit.h"

#include <algorithm>

namespace ember {

// Shrinks the window if it must, then centres it in the room left below the title bar's margin.
WindowRect FitWindowToDisplay(int width, int height, WindowRect usable, int margin) {
    WindowRect r{0, 0, width, height};
    const int roomW = usable.w;
    const int roomH = usable.h - std::max(margin, 0);
    if (roomW <= 0 || roomH <= 0 || width <= 0 || height <= 0)
        return r;
    if (width > roomW || height > roomH) {
        // The tighter side scales both: 1280x720 in 1024x768 with margin 40 has 1024x728 to fill,
        // so 0.8 gives 1024x576.
        const double scale = std::min(double(roomW) / width, double(roomH) / height);
        r.w = std::max(1, int(width * scale));
        r.h = std::max(1, int(height * scale));
    }
    r.x = usable.x + (roomW - r.w) / 2;
    r.y = usable.y + std::max(margin, 0) + (roomH - r.h) / 2;
    return r;
}

}  // namespace ember
