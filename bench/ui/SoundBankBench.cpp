// How long the game's sounds take to make at start-up (all 28 clips), and the
// main-thread queue's cost per posted item.
#include <benchmark/benchmark.h>

#include <any>

#include "game/kit/Loom.h"
#include "game/kit/SoundBank.h"

namespace {

void BM_SoundBankMakeAll(benchmark::State& state) {
    for (auto _ : state) {
        auto clips = emberdeck::SoundBank::MakeAll();
        benchmark::DoNotOptimize(clips.data());
    }
    state.SetLabel("all 28 clips");
}
BENCHMARK(BM_SoundBankMakeAll)->Unit(benchmark::kMillisecond);

void BM_LoomPostAndRun(benchmark::State& state) {
    emberdeck::Loom loom(0);
    const int n = static_cast<int>(state.range(0));
    int sum = 0;
    double t = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i)
            emberdeck::Loom::AddToQueueNoDelay(
                [&sum](const std::any& p) { sum += std::any_cast<int>(p); }, i);
        loom.Update(t += 0.016);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LoomPostAndRun)->Arg(1000);

}  // namespace
