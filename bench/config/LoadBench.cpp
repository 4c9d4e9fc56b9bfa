// Loading the shipped tables: all 23 at start-up, a reload when the player picks
// another language, and the whole content check of the six languages.
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/res/Resources.h"
#include "game/config/CfgMgr.h"
#include "game/config/ContentCheck.h"

namespace {

using emberdeck::CfgMgr;
using emberdeck::LocalLanguage;

void BM_LoadAllTables(benchmark::State& state) {
    ember::Log::SetQuiet(true);
    const ember::Resources resources(EMBER_DATA_DIR);
    for (auto _ : state) {
        CfgMgr cfg(resources, LocalLanguage::English);
        benchmark::DoNotOptimize(cfg.cardCfgDic.size());
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The language panel's reload on a manager that already holds a language.
void BM_LanguageReload(benchmark::State& state) {
    ember::Log::SetQuiet(true);
    const ember::Resources resources(EMBER_DATA_DIR);
    CfgMgr cfg(resources, LocalLanguage::English);
    int turn = 0;
    for (auto _ : state) {
        const auto lan = (++turn % 2) ? LocalLanguage::Chinese : LocalLanguage::Arabic;
        benchmark::DoNotOptimize(cfg.LoadConfigs(lan));
    }
}
BENCHMARK(BM_LanguageReload)->Unit(benchmark::kMillisecond);

void BM_CheckContent(benchmark::State& state) {
    ember::Log::SetQuiet(true);
    const ember::Resources resources(EMBER_DATA_DIR);
    for (auto _ : state)
        benchmark::DoNotOptimize(emberdeck::CheckContent(resources).size());
}
BENCHMARK(BM_CheckContent)->Unit(benchmark::kMillisecond);

}  // namespace
