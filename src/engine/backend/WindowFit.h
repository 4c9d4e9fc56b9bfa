// Where a new window opens: at the size asked for, made smaller (its shape
// kept) when the display's usable area cannot hold it, and centred in that
// area, so a default window never opens partly off a small screen.
#pragma once

namespace ember {

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// usable: the display's area free of panels and docks. margin: room kept free
// at the top for the window's title bar. An empty usable area leaves the size
// as asked, centred on the origin's display by the caller.
WindowRect FitWindowToDisplay(int width, int height, WindowRect usable, int margin);

}  // namespace ember
