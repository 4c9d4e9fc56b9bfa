// Engine costs per frame: stepping routines, the contact pass over a table of
// cards, and stepping tweens. Labels carry the aim that tools/bench prints.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

using namespace ember;

namespace {

Routine Idle(int& counter) {
    while (true) {
        ++counter;
        co_await NextFrame{};
    }
}

void BM_StepRoutines(benchmark::State& state) {
    World world;
    RoutineScheduler routines;
    Node* owner = world.Root()->AddChild<Node>("owner");
    int counter = 0;
    for (int i = 0; i < 10000; ++i)
        routines.Start(owner, Idle(counter));
    for (auto _ : state)
        routines.StepAll();
    benchmark::DoNotOptimize(counter);
    state.SetLabel("10,000 routines, aim < 1 ms");
}
BENCHMARK(BM_StepRoutines)->Unit(benchmark::kMicrosecond);

// Production's shape: each worker routine has a timer routine it waits on, every
// frame, for the whole run (the timer started after it, so later in the list).
void BM_StepWaitingRoutines(benchmark::State& state) {
    World world;
    RoutineScheduler routines;
    int counter = 0;
    for (int i = 0; i < state.range(0) / 2; ++i) {
        Node* owner = world.Root()->AddChild<Node>("card");
        auto worker = [](RoutineScheduler& rs, Node* o, int& counter) -> Routine {
            co_await rs.Start(o, Idle(counter));
        };
        routines.Start(owner, worker(routines, owner, counter));
    }
    for (auto _ : state)
        routines.StepAll();
    benchmark::DoNotOptimize(counter);
    state.counters["routines"] = routines.Count();
    if (state.range(0) == 5000)
        state.SetLabel("growth over BM_StepWaitingRoutines/500 <= 15");
}
BENCHMARK(BM_StepWaitingRoutines)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Cards scattered at random over a region `scale` times the table's width and height.
void ScatterCards(benchmark::State& state, float scale) {
    World world;
    Physics physics;
    Random rng(11);
    int touches = 0;
    for (int i = 0; i < state.range(0); ++i) {
        Node* n = world.Root()->AddChild<Node>("card");
        n->SetLocalPosition(
            {rng.Range(-4.02f, 4.04f) * scale, rng.Range(-2.06f, 1.60f) * scale, 0});
        Body* b = physics.CreateBody(n, "Card");
        b->SetBox({}, {0.85f, 1.07f, 0.1f});
        b->SetContactStay([&touches](Body&) { ++touches; });
    }
    for (auto _ : state)
        physics.Step(1 / 60.0f);
    // Touching pairs per pass: on the fixed table they grow with the square of the count.
    state.counters["pairs"] = double(touches) / double(state.iterations()) / 2;
}

// The table region as the game uses it, card-sized boxes.
void BM_ContactPass(benchmark::State& state) {
    ScatterCards(state, 1);
    if (state.range(0) == 2000)
        state.SetLabel("growth over BM_ContactPass/500 <= 5");
}
BENCHMARK(BM_ContactPass)->Arg(80)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same crowding as 500 cards on the table, over a region growing with the count:
// the broad phase alone, without the quadratic growth of touching pairs.
void BM_ContactPassSameDensity(benchmark::State& state) {
    ScatterCards(state, std::sqrt(float(state.range(0)) / 500.0f));
    if (state.range(0) == 2000)
        state.SetLabel("growth over BM_ContactPassSameDensity/500 <= 5");
}
BENCHMARK(BM_ContactPassSameDensity)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A table at the same crowding where one card moves every step: only its pairs
// are found again, so the step costs about the same at any size but for the
// callbacks of the touching pairs.
void BM_ContactPassOneMoving(benchmark::State& state) {
    World world;
    Physics physics;
    Random rng(11);
    const float scale = std::sqrt(float(state.range(0)) / 500.0f);
    Node* mover = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        Node* n = world.Root()->AddChild<Node>("card");
        n->SetLocalPosition(
            {rng.Range(-4.02f, 4.04f) * scale, rng.Range(-2.06f, 1.60f) * scale, 0});
        physics.CreateBody(n, "Card")->SetBox({}, {0.85f, 1.07f, 0.1f});
        mover = n;
    }
    physics.Step(1 / 60.0f);
    for (auto _ : state) {
        mover->SetLocalPosition(
            {rng.Range(-4.02f, 4.04f) * scale, rng.Range(-2.06f, 1.60f) * scale, 0});
        physics.Step(1 / 60.0f);
    }
}
BENCHMARK(BM_ContactPassOneMoving)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_StepTweens(benchmark::State& state) {
    World world;
    TweenManager tweens;
    std::vector<Node*> nodes;
    for (int i = 0; i < 10000; ++i) {
        Node* n = world.Root()->AddChild<Node>("n");
        tweens.LocalMove(n, {1, 1, 0}, 1e9f).SetEase(Ease::InOutCirc);
        nodes.push_back(n);
    }
    for (auto _ : state)
        tweens.StepAll(1 / 60.0f, 1 / 60.0f);
    benchmark::DoNotOptimize(nodes.front()->LocalPosition());
    state.SetLabel("10,000 tweens, aim < 2 ms");
}
BENCHMARK(BM_StepTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
