// The one draw order that drawing and pointer picking share, so what is seen on
// top is what the pointer hits. World canvases draw first (under the UI), then
// screen canvases by sortOrder, then tree order. Inside a canvas graphics draw in
// tree order; a world canvas with sortByDepth draws farther z first (more negative
// z is nearer the camera and drawn later), tree order breaking ties.
#pragma once

#include <cstdint>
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

// Every active graphic of the world, first drawn first. The list is kept between
// calls and built again only after the world's tree changed (a node added, moved,
// switched on or off, destroyed), a z changed, or a root canvas's order changed;
// the reference holds until the next call.
const std::vector<DrawItem>& DrawOrder(World& world);

// Counts the builds of the draw order: a caller keeping something per item knows
// by it when the list changed.
uint64_t DrawOrderBuilds();

// The draw order's raycast targets, first drawn first: what the pointer can hit.
// Kept like the draw order, and built again when a raycastTarget changes.
const std::vector<DrawItem>& PickOrder(World& world);

// The active root canvases, first drawn first.
std::vector<Canvas*> CanvasOrder(World& world);
// True when the canvas draws its graphics by depth before tree order.
bool SortsByDepth(const Canvas& c);

}  // namespace ember
