// The one draw order that drawing and pointer picking share, so what is seen on
// top is what the pointer hits. World canvases draw first (under the UI), then
// screen canvases by sortOrder, then tree order. Inside a canvas graphics draw in
// tree order; a world canvas with sortByDepth draws farther z first (more negative
// z is nearer the camera and drawn later), tree order breaking ties.
#pragma once

#include <vector>

namespace ember {

class World;
class Canvas;
class Graphic;
class ScrollView;

struct DrawItem {
    Graphic* graphic;
    Canvas* canvas;          // the root canvas it belongs to
    const ScrollView* clip;  // the nearest scroll view above it (its viewport clips), or null
};

// Every active graphic of the world, first drawn first.
std::vector<DrawItem> DrawOrder(World& world);

// The active root canvases, first drawn first.
std::vector<Canvas*> CanvasOrder(World& world);
// True when the canvas draws its graphics by depth before tree order.
bool SortsByDepth(const Canvas& c);

}  // namespace ember
