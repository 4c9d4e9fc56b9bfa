// The pointer's hit test over a full table: 500 stacks (1,650 cards of about 25
// nodes each, the shape of the game's card) under a screen canvas with a HUD.
// Picks on a card, on a bare spot of the table (every card is tested), and on the
// HUD; plus the shared draw order the renderer reads each frame, kept between
// frames, and what building it again costs.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Picker.h"

using namespace ember;

namespace {

struct CardNode : Node, PointerTarget {
    using Node::Node;
};

struct Button : Image, PointerTarget {
    using Image::Image;
};

Image* Add(Node* parent, Vec2 size, Vec3 pos, bool catches) {
    auto* img = parent->AddChild<Image>("img");
    img->SetSize(size);
    img->SetLocalPosition(pos);
    img->raycastTarget = catches;
    return img;
}

// A card: holders undoing its scale, shadow, outline, face with band, icon, border,
// name and badges, back with rim and emblem, a timer bar.
void AddCard(Node* table, Vec3 pos) {
    auto* card = table->AddChild<CardNode>("card");
    card->SetLocalPosition(pos);
    card->SetLocalScale({172, 215, 1});
    auto holder = [card](bool active) {
        auto* h = card->AddChild<RectNode>("holder");
        h->SetSize({172, 215});
        h->SetLocalScale({1 / 172.0f, 1 / 215.0f, 1});
        h->SetActive(active);
        return h;
    };
    Add(holder(true), {172, 40}, {3, -90, 0}, false);
    Add(holder(false), {190, 233}, {}, false);
    Image* face = Add(holder(true), {172, 215}, {}, true);
    Add(face, {150, 40}, {0, 80, 0}, false);
    Add(face, {112, 112}, {0, -6, 0}, false);
    Add(face, {172, 215}, {}, false);
    Add(face, {140, 36}, {0, 80, 0}, true);
    for (int i = 0; i < 3; ++i) {
        Image* badge = Add(face, {44, 44}, {-56.0f + 56 * i, -80, 0}, false);
        Add(badge, {40, 32}, {}, true);
        badge->SetActive(i == 0);
    }
    RectNode* backHolder = holder(false);
    Image* back = Add(backHolder, {172, 215}, {}, true);
    Add(back, {150, 193}, {}, false);
    Add(back, {120, 120}, {}, true);
    holder(true)->SetSize({60, 48});
    RectNode* timer = holder(false);
    Add(timer, {160, 18}, {0, 123, 0}, false);
    Add(timer, {154, 12}, {0, 123, 0}, false);
}

struct Table {
    World world;
    Camera camera;
    Picker picker{world, camera};
    Table() {
        camera.pixelWidth = 1920;
        camera.pixelHeight = 1080;
        auto* table = world.Root()->AddChild<Canvas>("table", CanvasMode::World);
        table->SetLocalScale({0.0047f, 0.0047f, 1});
        Random rng(7);
        // Stacks of 1 to 5 cards over the left three quarters of the table, each card a
        // step lower than the one under it; the right quarter stays bare.
        for (int s = 0; s < 500; ++s) {
            float x = rng.Range(-4.0f, 1.5f), y = rng.Range(-1.9f, 1.5f);
            int n = 1 + rng.Range(0, 5);
            for (int i = 0; i < n; ++i)
                AddCard(table, {x / 0.0047f, (y - 0.22f * float(i)) / 0.0047f, 0});
        }
        auto* hud = world.Root()->AddChild<Canvas>("hud", CanvasMode::Screen);
        for (int i = 0; i < 40; ++i)
            hud->AddChild<Button>("button")->SetPosition({60.0f + 45 * i, 1040, 0});
    }
};

void BM_PickOnACard(benchmark::State& state) {
    Table t;
    Vec2 at = t.camera.WorldToScreen({-1, 0, 0});
    PointerTarget* hit = nullptr;
    for (auto _ : state)
        benchmark::DoNotOptimize(hit = t.picker.Pick(at));
    state.counters["hit"] = hit ? 1 : 0;
    state.SetLabel("500 stacks, aim < 0.2 ms");
}
BENCHMARK(BM_PickOnACard)->Unit(benchmark::kMicrosecond);

// Nothing under the pointer: every card on the table is tried.
void BM_PickOnTheBareTable(benchmark::State& state) {
    Table t;
    Vec2 at = t.camera.WorldToScreen({3.5f, 0, 0});
    PointerTarget* hit = nullptr;
    for (auto _ : state)
        benchmark::DoNotOptimize(hit = t.picker.Pick(at));
    state.counters["hit"] = hit ? 1 : 0;
    state.SetLabel("500 stacks, aim < 0.2 ms");
}
BENCHMARK(BM_PickOnTheBareTable)->Unit(benchmark::kMicrosecond);

void BM_PickOnTheHud(benchmark::State& state) {
    Table t;
    Vec2 at = t.camera.ReferenceToScreen({60, 1040});
    PointerTarget* hit = nullptr;
    for (auto _ : state)
        benchmark::DoNotOptimize(hit = t.picker.Pick(at));
    state.counters["hit"] = hit ? 1 : 0;
}
BENCHMARK(BM_PickOnTheHud)->Unit(benchmark::kMicrosecond);

void BM_DrawOrder500Stacks(benchmark::State& state) {
    Table t;
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawOrder(t.world).size());
}
BENCHMARK(BM_DrawOrder500Stacks)->Unit(benchmark::kMicrosecond);

// The same list built again, as after a card is picked up or dropped.
void BM_DrawOrderRebuild500Stacks(benchmark::State& state) {
    Table t;
    Node* any = t.world.Root()->AddChild<Node>("switch");
    for (auto _ : state) {
        any->SetActive(!any->ActiveSelf());
        benchmark::DoNotOptimize(DrawOrder(t.world).size());
    }
}
BENCHMARK(BM_DrawOrderRebuild500Stacks)->Unit(benchmark::kMicrosecond);

}  // namespace
