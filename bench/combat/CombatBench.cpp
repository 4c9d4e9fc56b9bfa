// What fights cost a frame: monsters walking after the locked person, line fights
// striking away and persons standing by (scale 1: 20 chasing monsters, 10 lines
// of two, 30 persons more; 50 persons in all). A whole frame of the game's logic.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "../../tests/config/CfgFixture.h"
#include "../common/BenchTable.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/Game.h"
#include "game/core/CardData.h"
#include "game/rules/combat/MonsterAndPersonLogic.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"

namespace {

using emberdeck::test::Array;
using emberdeck::test::CfgFixture;
using emberdeck::test::Row;

// Fighters that never fall during a run: many hit points, one damage a hit.
std::string FighterRow(int id, const char* speed) {
    return Row({{"ID", std::to_string(id)},
                {"IsCanStack", "0"},
                {"Priority", "0"},
                {"Name", "card"},
                {"Class", "1"},
                {"SellGold", "-1"},
                {"ProvideFood", "0"},
                {"CostFood", "0"},
                {"Blood", "1000000"},
                {"AttackSpeed", speed},
                {"DamageRange", "1,1"},
                {"HitPercent", "80"},
                {"Desc", ""}});
}

struct Table : emberdeck::bench::BenchTable {
    CfgFixture cfg;

    explicit Table(int scale) {
        cfg.WriteLanguage("English", emberdeck::CfgTables::Card,
                          Array({FighterRow(1000, "0.8"), FighterRow(8001, "1.2")}));
        Start(cfg.Dir().string());

        auto put = [](int id, float x, float y) {
            emberdeck::CardData d;
            d.id = id;
            d.pos = {x, y, 0};
            d.blood = 1000000;
            return emberdeck::CardLifeLogic::Ins->CreateCardGroupByData({d}, true);
        };
        auto& lines = *emberdeck::MonsterAndPersonLogic::Ins;
        for (int i = 0; i < 10 * scale; ++i) {
            emberdeck::Card* m = put(8001, -3.5f + (i % 5) * 1.7f, 1.2f - (i / 5 % 2) * 2.0f);
            lines.MovePersonGroupToMonster(put(1000, 0, 0), m);
            lines.MovePersonGroupToMonster(put(1000, 0, 0), m);
        }
        for (int i = 0; i < 30 * scale; ++i)
            put(1000, -3.8f + (i % 10) * 0.8f, -1.9f + (i / 10 % 3) * 0.3f);
        for (int i = 0; i < 20 * scale; ++i)
            put(8001, -3.8f + (i % 10) * 0.8f, 1.5f);
        // Run a few seconds: the chase has chosen its person and the lines strike.
        for (int f = 0; f < 300; ++f)
            game->Frame(1.0f / 60);
    }
};

void BM_FightFrame(benchmark::State& state) {
    Table t(static_cast<int>(state.range(0)));
    for (auto _ : state)
        t.game->Frame(1.0f / 60);
    state.counters["cards"] = static_cast<double>(emberdeck::CardLifeLogic::Ins->LiveCardCount());
    // Hit points lost over the run: the fights really strike.
    double lost = 0;
    for (emberdeck::Card* c : emberdeck::CardLifeLogic::Ins->cardsList)
        lost += 1000000 - c->blood;
    state.counters["damage"] = lost;
    state.counters["routines"] = t.engine->routines.Count();
}
BENCHMARK(BM_FightFrame)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
