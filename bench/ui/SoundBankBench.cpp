// How long the game's sounds take to make at start-up (all 28 clips), what the music
// costs per second of sound (composed and mixed on the sound card's thread), and the
// main-thread queue's cost per posted item.
#include <benchmark/benchmark.h>

#include <any>

#include "engine/audio/Mixer.h"
#include "game/kit/Loom.h"
#include "game/kit/MusicComposer.h"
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

// Ten seconds of the table's music through the mixer, as the sound card asks for it.
void BM_TableMusicTenSeconds(benchmark::State& state) {
    auto music =
        std::make_shared<emberdeck::MusicComposer>(emberdeck::MusicComposer::Piece::Table, 5);
    music->SetTension(float(state.range(0)) / 100);
    ember::Mixer mixer(44100);
    mixer.SetMusic(music);
    std::vector<int16_t> block(1024 * 2);
    for (auto _ : state)
        for (int i = 0; i < 44100 * 10 / 1024; ++i)
            mixer.Render(block.data(), 1024);
    benchmark::DoNotOptimize(block.data());
    state.SetLabel("per 10 s of sound; tension/100 = the argument");
}
BENCHMARK(BM_TableMusicTenSeconds)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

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
