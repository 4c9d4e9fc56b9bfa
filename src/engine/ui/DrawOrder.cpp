// Builds the shared draw order (see DrawOrder.h).
#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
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

// What a node is for drawing, by its dynamic type, found once per type: a card is
// made of a handful of types, so a build asks the type system only a few times.
struct Kind {
    bool graphic = false;
    bool scrollView = false;
};

Kind KindOf(const Node& n) {
    static std::vector<std::pair<const std::type_info*, Kind>> kinds;
    const std::type_info* type = &typeid(n);
    for (const auto& [t, k] : kinds)
        if (t == type)
            return k;
    Kind k{dynamic_cast<const Graphic*>(&n) != nullptr,
           dynamic_cast<const ScrollView*>(&n) != nullptr};
    kinds.push_back({type, k});
    return k;
}

void CollectGraphics(Node* n, Canvas* canvas, const ScrollView* clip, std::vector<DrawItem>& out) {
    if (!n->ActiveSelf())
        return;
    const Kind kind = KindOf(*n);
    if (kind.graphic)
        out.push_back({static_cast<Graphic*>(n), canvas, clip});
    if (kind.scrollView)
        clip = static_cast<const ScrollView*>(n);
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

namespace {
std::vector<DrawItem> BuildDrawOrder(const std::vector<Canvas*>& canvases) {
    std::vector<DrawItem> out;
    for (Canvas* c : canvases) {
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

// What the kept list was built from. A root canvas's order fields are plain
// values, so they are compared each time (there are only a few canvases).
struct CanvasKey {
    Canvas* canvas;
    CanvasMode mode;
    int sortOrder;
    bool sortByDepth;
    bool operator==(const CanvasKey&) const = default;
};

struct KeptOrder {
    uint64_t world = 0, structure = 0, depth = 0;
    std::vector<CanvasKey> canvases;
    std::vector<DrawItem> items;
    uint64_t raycastChanges = ~uint64_t{0};  // what the pick list was built at
    uint64_t builds = 0;
    std::vector<DrawItem> pickItems;
};

KeptOrder& Kept() {
    static KeptOrder kept;
    return kept;
}

CanvasKey KeyOf(Canvas* c) {
    return {c, c->mode, c->sortOrder, c->sortByDepth};
}

bool StillValid(const KeptOrder& kept, World& world) {
    if (kept.world != world.Id() || kept.structure != world.StructureVersion() ||
        kept.depth != world.DepthVersion())
        return false;
    for (const CanvasKey& k : kept.canvases)
        if (!(KeyOf(k.canvas) == k))
            return false;
    return true;
}
}  // namespace

const std::vector<DrawItem>& DrawOrder(World& world) {
    KeptOrder& kept = Kept();
    if (StillValid(kept, world))
        return kept.items;
    std::vector<Canvas*> canvases = CanvasOrder(world);
    kept.items = BuildDrawOrder(canvases);
    kept.canvases.clear();
    for (Canvas* c : canvases)
        kept.canvases.push_back(KeyOf(c));
    kept.world = world.Id();
    kept.structure = world.StructureVersion();
    kept.depth = world.DepthVersion();
    kept.raycastChanges = ~uint64_t{0};
    ++kept.builds;
    return kept.items;
}

uint64_t DrawOrderBuilds() {
    return Kept().builds;
}

const std::vector<DrawItem>& PickOrder(World& world) {
    const std::vector<DrawItem>& items = DrawOrder(world);
    KeptOrder& kept = Kept();
    if (kept.raycastChanges == RaycastFlag::Changes())
        return kept.pickItems;
    kept.pickItems.clear();
    for (const DrawItem& item : items)
        if (item.graphic->raycastTarget)
            kept.pickItems.push_back(item);
    kept.raycastChanges = RaycastFlag::Changes();
    return kept.pickItems;
}

}  // namespace ember
