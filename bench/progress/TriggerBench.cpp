// The task and achievement triggers every new card runs, on a table already
// holding N cards (the live-card counts they take grow with the table), and
// opening the achievement panel on the shipped tables. A card's making must stay
// far inside a frame (16 ms) however full the table.
#include <benchmark/benchmark.h>

#include <memory>

#include "../../tests/common/GameTestKit.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/Game.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/view/progress/AchievePanel.h"
#include "game/view/start/GameMgr.h"
#include "game/view/tutorial/TutorialMgr.h"

namespace emberdeck {
namespace {

struct ShippedGame {
    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<Game> game;

    explicit ShippedGame(bool newGame) {
        ember::Log::SetQuiet(true);
        engine = std::make_unique<ember::Engine>(test::TestEngineConfig(EMBER_DATA_DIR));
        engine->Store().SetInt("FinishTutorial", 11);  // no tutorial
        game = test::StartTestGame(*engine, "English");
        for (int i = 0; i < 2; ++i)
            game->Frame(1.0f / 60);
        if (TutorialMgr::Ins)
            TutorialMgr::Ins->isShowing = false;
        if (newGame)
            GameMgr::Ins->StartNewGame();
    }
};

// Making and destroying one food card (a kind task counts every live card of
// its kind) on a table of N settlers and grapes.
void BM_NewCardTriggers(benchmark::State& state) {
    ShippedGame g(true);
    CardLifeLogic& life = *CardLifeLogic::Ins;
    for (int i = 0; i < state.range(0); ++i)
        life.New({float(i % 40) * 0.2f - 4, float(i / 40) * 0.1f - 2, 0}, i % 2 ? 1000 : 2000,
                 nullptr, true);
    for (auto _ : state) {
        Card* c = life.New({0, 0, 0}, 2001, nullptr, true);
        benchmark::DoNotOptimize(c);
        life.JustDestroyACard(c);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NewCardTriggers)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1600)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

// Putting one new wood card on the shipped game's table of N wood cards: the
// equal stack it looks for near where it comes out, its making and every trigger
// of a new card (the live-card counts, the encyclopedia, tasks and achievements).
// It is taken off again after each placing, so the table keeps its size.
// The table of `cards` wood cards both placing benchmarks start from, in a year that
// does not end while they run.
void LayWoodTable(ShippedGame& g, int64_t cards) {
    GameTimerMgr::Ins->OneYearSeconds = 1e9f;
    ember::Random& r = g.engine->random;
    for (int64_t i = 0; i < cards; ++i)
        CardLifeLogic::Ins->New({r.Range(-4.0f, 4.0f), r.Range(-2.0f, 0.8f), 0}, 4001, nullptr,
                                true);
}

// One more wood card somewhere on the table, as a recipe's output comes out.
void PlaceAWoodCard(ShippedGame& g) {
    ember::Random& r = g.engine->random;
    StackSceneMgr::Ins->CreateANewCard({r.Range(-4.0f, 4.0f), r.Range(-2.0f, 0.8f), 0}, 4001,
                                       nullptr);
}

void BM_PlaceACardOnATable(benchmark::State& state) {
    ShippedGame g(true);
    CardLifeLogic& life = *CardLifeLogic::Ins;
    LayWoodTable(g, state.range(0));
    for (auto _ : state) {
        PlaceAWoodCard(g);
        state.PauseTiming();
        life.DestroyACardSelf(life.cardsList.back());
        g.game->Frame(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["cards"] = double(life.cardsList.size());
}
BENCHMARK(BM_PlaceACardOnATable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same placing with the whole frame it lands in: the frame's contact pass
// pairs the new card alone, not the whole table again.
void BM_PlaceACardAndItsFrame(benchmark::State& state) {
    ShippedGame g(true);
    CardLifeLogic& life = *CardLifeLogic::Ins;
    LayWoodTable(g, state.range(0));
    for (int i = 0; i < 30; ++i)  // let the table settle
        g.game->Frame(1.0f / 60);
    for (auto _ : state) {
        PlaceAWoodCard(g);
        g.game->Frame(1.0f / 60);
        state.PauseTiming();
        life.DestroyACardSelf(life.cardsList.back());
        g.game->Frame(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["cards"] = double(life.cardsList.size());
}
BENCHMARK(BM_PlaceACardAndItsFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Opening the achievement panel: the totals, the rewards, the group dots and the
// rows of the first group, all worked out from the store.
void BM_OpenAchievePanel(benchmark::State& state) {
    ShippedGame g(false);
    for (auto _ : state) {
        AchievePanel::Ins->Show();
        AchievePanel::Ins->Hide();
    }
}
BENCHMARK(BM_OpenAchievePanel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace emberdeck
