// The picker walks the tree on its own instead of building the draw order; over
// random scenes it must hit exactly what the draw order puts on top: canvases by
// mode and sort order, depth ties, nested transforms (turns, flips, zero and
// negative scales), switched-off branches, raycast flags and scroll view clips.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/random/Random.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Picker.h"
#include "engine/ui/ScrollView.h"

using namespace ember;

namespace {

struct Target : Image, PointerTarget {
    using Image::Image;
};
struct Holder : Node, PointerTarget {
    using Node::Node;
};

// The hit as the draw order defines it: the last drawn raycast target under the
// point, handed to the nearest handler above it.
PointerTarget* TopmostDrawn(World& world, const Camera& camera, Vec2 screen) {
    Vec2 ref = camera.ScreenToReference(screen);
    Vec3 w = camera.ScreenToWorld(screen);
    std::vector<DrawItem> order = DrawOrder(world);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* g = it->graphic;
        Vec2 p = it->canvas->mode == CanvasMode::Screen ? ref : Vec2{w.x, w.y};
        if (!g->raycastTarget || !g->ContainsWorldPoint(p) ||
            (it->clip && !it->clip->ContainsWorldPoint(p)))
            continue;
        for (Node* n = g; n; n = n->Parent()) {
            if (n->attachedPointerTarget)
                return n->attachedPointerTarget;
            if (auto* t = dynamic_cast<PointerTarget*>(n))
                return t;
        }
        return nullptr;
    }
    return nullptr;
}

struct Scene {
    World world;
    Random rng;
    float unit;  // a typical size in the canvas's units
    explicit Scene(uint64_t seed) : rng(seed) {}

    float Pick(std::initializer_list<float> values) {
        return values.begin()[rng.Range(0, int(values.size()))];
    }
    void Shape(Node* n) {
        n->SetLocalPosition({rng.Range(-2.0f, 2.0f) * unit, rng.Range(-2.0f, 2.0f) * unit,
                             Pick({0, 0, -0.02f, -0.1f, 0.05f})});
        if (rng.Range(0, 4) == 0)
            n->SetLocalRotation(
                {Pick({0, 60, 90, 180}), Pick({0, 0, 45}), rng.Range(-180.0f, 180.0f)});
        if (rng.Range(0, 5) == 0)
            n->SetLocalScale({Pick({1, 0.5f, -1, 0, 2}), Pick({1, 0.5f, 1.5f}), 1});
        n->SetActive(rng.Range(0, 8) != 0);
    }
    void Grow(Node* parent, int depth) {
        int children = rng.Range(1, depth == 0 ? 12 : 4);
        for (int i = 0; i < children; ++i) {
            Node* n;
            switch (rng.Range(0, 6)) {
                case 0:
                    n = parent->AddChild<Node>("node");
                    break;
                case 1:
                    n = parent->AddChild<Holder>("holder");
                    break;
                case 2: {
                    auto* sv = parent->AddChild<ScrollView>("list");
                    sv->SetSize({unit * 2, unit * 1.5f});
                    n = sv;
                    parent = i + 1 < children ? parent : sv->Content();
                    break;
                }
                case 3:
                    n = parent->AddChild<Image>("picture");
                    break;
                default:
                    n = parent->AddChild<Target>("target");
                    break;
            }
            Shape(n);
            if (auto* g = dynamic_cast<Graphic*>(n)) {
                g->SetSize({rng.Range(0.3f, 2.0f) * unit, rng.Range(0.3f, 2.0f) * unit});
                g->SetPivot({Pick({0.5f, 0, 1}), Pick({0.5f, 0, 1})});
                g->raycastTarget = rng.Range(0, 4) != 0;
            }
            if (auto* sv = dynamic_cast<ScrollView*>(n))
                Grow(sv->Content(), depth + 1);
            else if (depth < 3 && rng.Range(0, 2) == 0)
                Grow(n, depth + 1);
        }
    }
};

}  // namespace

TEST(Picker, HitsWhatTheDrawOrderPutsOnTopOverRandomScenes) {
    Camera camera;
    int hits = 0, cases = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        Scene s(seed);
        Picker picker(s.world, camera);
        for (int c = 0; c < 4; ++c) {
            Node* parent = s.world.Root();
            if (c == 3)  // a canvas under a plain node, moved and scaled
                parent = parent->AddChild<Node>("scene");
            bool world = c % 2 == 0;
            auto* canvas =
                parent->AddChild<Canvas>("canvas", world ? CanvasMode::World : CanvasMode::Screen);
            if (world) {
                canvas->SetLocalScale({0.0047f, 0.0047f, 1});
                canvas->sortByDepth = s.rng.Range(0, 4) != 0;
            }
            canvas->sortOrder = s.rng.Range(-1, 2);
            s.unit = world ? 172 : 200;
            if (c == 3)
                parent->SetLocalPosition({0.3f, -0.2f, 0});
            s.Grow(canvas, 0);
        }
        for (int i = 0; i < 200; ++i) {
            Vec2 at{s.rng.Range(0.0f, float(camera.pixelWidth)),
                    s.rng.Range(0.0f, float(camera.pixelHeight))};
            PointerTarget* want = TopmostDrawn(s.world, camera, at);
            ASSERT_EQ(picker.Pick(at), want) << "seed " << seed << " at " << at.x << "," << at.y;
            hits += want != nullptr;
            ++cases;
        }
    }
    // The scenes are crowded enough that most points hit something.
    EXPECT_GT(hits, cases / 5);
}
