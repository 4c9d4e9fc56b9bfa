// Builds the shared draw order (see DrawOrder.h).
#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace ember {

namespace {
void FindCanvases(Node* n, std::vector<Canvas*>& out) {
    if (!n->ActiveSelf())
        return;
    if (auto* c = dynamic_cast<Canvas*>(n)) {
        out.push_back(c);  // a canvas inside it is part of it
        return;
    }
    for (Node* child : n->Children())
        FindCanvases(child, out);
}

void CollectGraphics(Node* n, Canvas* canvas, const ScrollView* clip, std::vector<DrawItem>& out) {
    if (!n->ActiveSelf())
        return;
    if (auto* g = dynamic_cast<Graphic*>(n))
        out.push_back({g, canvas, clip});
    if (auto* sv = dynamic_cast<const ScrollView*>(n))
        clip = sv;
    for (Node* child : n->Children())
        CollectGraphics(child, canvas, clip, out);
}
}  // namespace

std::vector<Canvas*> CanvasOrder(World& world) {
    std::vector<Canvas*> canvases;
    FindCanvases(world.Root(), canvases);
    // World canvases under the UI; screen canvases by sortOrder, tree order for ties.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        bool aw = a->mode == CanvasMode::World, bw = b->mode == CanvasMode::World;
        if (aw != bw)
            return aw;
        return a->sortOrder < b->sortOrder;
    });
    return canvases;
}

bool SortsByDepth(const Canvas& c) {
    return c.mode == CanvasMode::World && c.sortByDepth;
}

std::vector<DrawItem> DrawOrder(World& world) {
    std::vector<DrawItem> out;
    for (Canvas* c : CanvasOrder(world)) {
        size_t first = out.size();
        CollectGraphics(c, c, nullptr, out);
        if (SortsByDepth(*c)) {
            std::vector<std::pair<float, DrawItem>> keyed;
            keyed.reserve(out.size() - first);
            for (size_t i = first; i < out.size(); ++i)
                keyed.push_back({out[i].graphic->Position().z, out[i]});
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            for (size_t i = 0; i < keyed.size(); ++i)
                out[first + i] = keyed[i].second;
        }
    }
    return out;
}

}  // namespace ember
