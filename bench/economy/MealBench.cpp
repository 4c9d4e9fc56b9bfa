// The year-end meal on a crowded table: 300 eaters and 600 food cards (single,
// on idle stacks and on busy stacks). Measures the preparation (lists and sorts)
// and the frames of the meal: the meal's own logic (its routine and the bites'
// flights) and whole game frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "../../tests/config/CfgFixture.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/Game.h"
#include "game/config/CfgMgr.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/economy/NewYearPanel.h"
#include "game/view/start/GameMgr.h"

namespace emberdeck {
namespace {

constexpr int kEaters = 300;
constexpr int kSingleFood = 300, kIdleStacks = 75, kBusyStacks = 75, kFoodPerStack = 2;
constexpr float kStep = 1.0f / 60;

std::string CardRow(int id, int provideFood, int costFood, int priority) {
    return test::Row({{"ID", std::to_string(id)},
                      {"IsCanStack", "0"},
                      {"Priority", std::to_string(priority)},
                      {"Name", "c"},
                      {"Class", "1"},
                      {"SellGold", "1"},
                      {"ProvideFood", std::to_string(provideFood)},
                      {"CostFood", std::to_string(costFood)},
                      {"Blood", "0"},
                      {"AttackSpeed", "0"},
                      {"DamageRange", "0"},
                      {"HitPercent", "0"},
                      {"Desc", ""}});
}

struct Table {
    test::CfgFixture cfg;
    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<Game> game;

    Table() {
        ember::Log::SetQuiet(true);
        std::vector<std::string> rows = {CardRow(0, 0, 0, 0), CardRow(3, 0, 0, 0)};
        for (int p = 0; p < 5; ++p)
            rows.push_back(CardRow(1001 + p, 0, 2, p));
        for (int f = 0; f < 5; ++f)
            rows.push_back(CardRow(2001 + f, 1, 0, f));
        rows.push_back(CardRow(4001, 0, 0, 0));
        rows.push_back(CardRow(4002, 0, 0, 0));
        cfg.WriteLanguage("English", CfgTables::Card, test::Array(rows));
        engine = std::make_unique<ember::Engine>(ember::EngineConfig{cfg.Dir().string(), "", 3});
        GameOptions o;
        o.headless = o.noHost = true;
        o.splashSeconds = 0;
        o.language = "English";
        game = std::make_unique<Game>(*engine, o);
        game->Frame(kStep);
        game->Frame(kStep);
        GameMgr::Ins->StartNewGame();
    }

    static ember::Vec3 Spot(int i) {
        return {-3.8f + 0.25f * float(i % 31), -1.9f + 0.12f * float(i / 31), 0};
    }
    Card* Put(int id, ember::Vec3 pos) {
        CardData d;
        d.id = id;
        d.pos = pos;
        d.provideFood = id / 1000 == 2 ? 1 : 0;
        return CardLifeLogic::Ins->CreateCardGroupByData({d}, true);
    }
    void Lay() {
        int spot = 0;
        for (int i = 0; i < kEaters; ++i)
            Put(1001 + i % 5, Spot(spot++));
        for (int i = 0; i < kSingleFood; ++i)
            Put(2001 + i % 5, Spot(spot++));
        for (int s = 0; s < kIdleStacks + kBusyStacks; ++s) {
            Card* root = Put(s < kIdleStacks ? 4001 : 4002, Spot(spot++));
            for (int k = 0; k < kFoodPerStack; ++k) {
                Card* f = Put(2001 + (s + k) % 5, root->Position());
                f->groupCard = root;
                f->parentCard =
                    root->childCardsList.empty() ? root : root->childCardsList.back().Get();
                root->childCardsList.push_back(f);
            }
            CardLifeLogic::Ins->ResetGroupCards(root);
            if (s >= kIdleStacks)
                root->doingAction = CardAction::NotManMade;
        }
    }
    void Clear() {
        std::vector<Card*> cards = CardLifeLogic::Ins->cardsList;
        for (Card* c : cards)
            if (c && !c->IsDestroyed())
                CardLifeLogic::Ins->JustDestroyACard(c);
        // Two whole frames: the bodies of the old table are freed a step after they go.
        game->Frame(kStep);
        game->Frame(kStep);
        // Emptying the table ends the last meal's selling phase; its new year (and that
        // year's save) comes 2 s later and belongs to no meal, so let it pass here.
        for (int f = 0; f < 600 && GameUIMgr::Ins->newYearPanel->root->ActiveSelf(); ++f)
            game->Frame(kStep);
    }
};

void BM_TryEatFoodPreparation(benchmark::State& state) {
    Table t;
    t.Lay();
    YearMeal& meal = *YearMeal::Ins;
    for (auto _ : state) {
        meal.BuildLists();
        benchmark::DoNotOptimize(meal.eaters.data());
    }
    state.counters["eaters"] = double(meal.eaters.size());
    state.counters["food"] =
        double(meal.singleFood.size() + meal.idleStackFood.size() + meal.busyStackFood.size());
}
BENCHMARK(BM_TryEatFoodPreparation)->Unit(benchmark::kMicrosecond);

// One iteration is one frame of the meal; a new table is laid whenever a meal ends.
// mealOnly times the meal's routine and the flights; otherwise whole game frames.
void MealFrames(benchmark::State& state, bool mealOnly) {
    Table t;
    YearMeal& meal = *YearMeal::Ins;
    auto& engine = *t.engine;
    double worst = 0;
    int over = 0, frames = 0;
    bool eating = false;
    for (auto _ : state) {
        if (!eating) {
            state.PauseTiming();
            t.Clear();
            t.Lay();
            // The first frame of a freshly laid table belongs to the table, not the meal.
            t.game->Frame(kStep);
            meal.TryEatFood();
            eating = true;
            state.ResumeTiming();
        }
        const auto begin = std::chrono::steady_clock::now();
        if (mealOnly) {
            engine.clock.Advance(kStep);
            engine.routines.StepAll();
            engine.tweens.StepAll(engine.clock.DeltaTime(), engine.clock.UnscaledDeltaTime());
        } else {
            t.game->Frame(kStep);
        }
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
                .count();
        worst = std::max(worst, us);
        over += us > 1000;
        ++frames;
        eating = StackSceneMgr::Ins->isEatingFood;
    }
    state.counters["worst_us"] = worst;
    state.counters["over_1ms"] = over;
    state.counters["frames"] = frames;
}
void BM_MealFrameLogic(benchmark::State& state) {
    MealFrames(state, true);
}
void BM_MealWholeFrame(benchmark::State& state) {
    MealFrames(state, false);
}
BENCHMARK(BM_MealFrameLogic)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(BM_MealWholeFrame)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace
}  // namespace emberdeck
