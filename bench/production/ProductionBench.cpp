// What production costs a frame: the routine and tween steps of a table with
// working stacks, hopping animals and markets (100 / 50 / 1 at scale 1).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "../../tests/config/CfgFixture.h"
#include "../common/BenchTable.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/Game.h"
#include "game/core/CardData.h"
#include "game/rules/table/CardLifeLogic.h"

namespace {

using emberdeck::test::Array;
using emberdeck::test::CfgFixture;
using emberdeck::test::Row;

// Every kind gets the same values, so within the card table only the ID tells the cards apart.
std::string CardRow(int id) {
    return Row({{"ID", std::to_string(id)},
                {"IsCanStack", "0"},
                {"Priority", "0"},
                {"Name", "card"},
                {"Class", "1"},
                {"SellGold", "1"},
                {"ProvideFood", "0"},
                {"CostFood", "0"},
                {"Blood", "5"},
                {"AttackSpeed", "0"},
                {"DamageRange", "0"},
                {"HitPercent", "0"},
                {"Desc", ""}});
}

struct Table : emberdeck::bench::BenchTable {
    CfgFixture cfg;

    explicit Table(int scale) {
        // Each id laid on the table or named in the two tables below has a row here; 2002 is never
        // laid, it is only the output of 7000.
        cfg.WriteLanguage("English", emberdeck::CfgTables::Card,
                          Array({CardRow(1000), CardRow(3012), CardRow(4000), CardRow(4001),
                                 CardRow(6000), CardRow(7000), CardRow(2002)}));
        // Exploring a forest: work without end, with a period longer than the run.
        cfg.WriteShared(emberdeck::CfgTables::ManHighMade,
                        Array({Row({{"ID", "1"},
                                    {"NeedPerson", "1"},
                                    {"BorrowList", "6000x1"},
                                    {"OutCardPool", "4000%1"},
                                    {"OutAmount", "999"},
                                    {"OutSpaceTime", "100000"}})}));
        cfg.WriteShared(
            emberdeck::CfgTables::AutoMade,
            Array(
                {Row({{"ID", "1"}, {"Maker", "7000"}, {"Out", "2002"}, {"SpaceTime", "100000"}})}));
        // All tables must be written before this call, which builds the engine and the game on
        // their folder.
        Start(cfg.Dir().string());

        // Lays one group: all its cards share one position, and their blood matches the 5 in the
        // rows above.
        auto put = [](std::vector<int> ids, float x, float y) {
            std::vector<emberdeck::CardData> list;
            for (int id : ids) {
                emberdeck::CardData d;
                d.id = id;
                d.pos = {x, y, 0};
                d.blood = 5;
                list.push_back(d);
            }
            emberdeck::CardLifeLogic::Ins->CreateCardGroupByData(list, true);
        };
        // Ten columns by five rows give 50 spots, so stacks share them from i = 50 on: i = 57
        // gives column 7, row 0, at (1.4, -1.5), the same as i = 7.
        for (int i = 0; i < 100 * scale; ++i)
            put({6000, 1000}, -3.5f + (i % 10) * 0.7f, -1.5f + (i / 10 % 5) * 0.6f);
        // One row of ten spots, so at scale 1 five animals start on each.
        for (int i = 0; i < 50 * scale; ++i)
            put({7000}, -3 + (i % 10) * 0.6f, 1.0f);
        for (int i = 0; i < scale; ++i)
            put({3012, 4000, 4001, 4000, 4001}, 3.5f, -1.5f);
        // Run a few seconds so hops, waits and sales are under way.
        for (int f = 0; f < 300; ++f)
            game->Frame(1.0f / 60);
    }
};

// Steps the clock, routines and tweens by hand instead of calling Frame, which keeps the rest of
// the game's frame out of the timing. The table and its 300 warm-up frames are built before the
// loop and are not timed either.
void BM_ProductionFrame(benchmark::State& state) {
    Table t(static_cast<int>(state.range(0)));
    ember::Engine& e = *t.engine;
    for (auto _ : state) {
        // The clock goes first, because the tween step below reads its delta times.
        e.clock.Advance(1.0f / 60);
        e.routines.StepAll();
        e.tweens.StepAll(e.clock.DeltaTime(), e.clock.UnscaledDeltaTime());
    }
    // Both counts are read once after the loop, so they show the load at the end of the run, not
    // an average.
    state.counters["routines"] = e.routines.Count();
    state.counters["tweens"] = e.tweens.Count();
}
BENCHMARK(BM_ProductionFrame)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
