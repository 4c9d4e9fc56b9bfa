// The table's hot paths on large synthetic content: outlining the targets of a
// press over 500 stacks with 1,000-row recipe tables, matching one stack against
// the same tables, and one frame of card steps (following, clamping, contacts).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/store/TempFolder.h"
#include "game/Game.h"
#include "game/config/CfgMgr.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/hand/CardDrag.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/view/start/GameMgr.h"

namespace fs = std::filesystem;
using namespace emberdeck;

namespace {

constexpr int kRows = 1000;

// Card ids of the synthetic content: 40 persons, 200 base and higher resources, 20 buildings.
std::vector<int> PersonIds() {
    std::vector<int> v;
    for (int i = 0; i < 40; ++i)
        v.push_back(1000 + i);
    return v;
}
std::vector<int> ResIds() {
    std::vector<int> v;
    for (int i = 0; i < 100; ++i)
        v.push_back(4000 + i);
    for (int i = 0; i < 100; ++i)
        v.push_back(5000 + i);
    return v;
}
std::vector<int> BuildingIds() {
    std::vector<int> v;
    for (int i = 0; i < 20; ++i)
        v.push_back(3000 + i);
    return v;
}

struct Lcg {
    uint64_t s = 12345;
    int Next(int n) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return int((s >> 33) % uint64_t(n));
    }
    template <class T>
    const T& Pick(const std::vector<T>& v) {
        return v[Next(int(v.size()))];
    }
};

std::string Recipe(Lcg& r, int parts) {
    std::string s;
    std::vector<int> used;
    for (int i = 0; i < parts; ++i) {
        int id = r.Pick(ResIds());
        bool dup = false;
        for (int u : used)
            dup |= u == id;
        if (dup)
            continue;
        used.push_back(id);
        if (!s.empty())
            s += "+";
        s += std::to_string(id) + "x" + std::to_string(1 + r.Next(3));
    }
    return s;
}

void WriteTable(const fs::path& file, const std::vector<std::string>& rows) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file);
    out << "[";
    for (size_t i = 0; i < rows.size(); ++i)
        out << (i ? ",\n" : "\n") << rows[i];
    out << "]\n";
}

std::string WriteContent() {
    const std::string dir = ember::TempFolder::MakeUnique("emberdeck-bench").string();
    Lcg r;
    const fs::path cfg = fs::path(dir) / "Cfg";
    const fs::path lang = cfg / "Language" / "English";
    auto card = [](int id, int stack) {
        return "{\"ID\":\"" + std::to_string(id) + "\",\"IsCanStack\":\"" + std::to_string(stack) +
               "\",\"Priority\":\"0\",\"Name\":\"c\",\"Class\":\"1\",\"SellGold\":\"1\","
               "\"ProvideFood\":\"0\","
               "\"CostFood\":\"1\",\"Blood\":\"1\",\"AttackSpeed\":\"1\",\"DamageRange\":\"0\","
               "\"HitPercent\":\"50\","
               "\"Desc\":\"d\"}";
    };
    std::vector<std::string> cards;
    for (int id : PersonIds())
        cards.push_back(card(id, 0));
    for (int id : ResIds())
        cards.push_back(card(id, id % 2));
    for (int id : BuildingIds())
        cards.push_back(card(id, 0));
    std::vector<std::string> high, low, notMan, combine, destroy;
    for (int i = 1; i <= kRows; ++i) {
        const std::string id = std::to_string(i);
        high.push_back(
            "{\"ID\":\"" + id + "\",\"NeedPerson\":\"" + std::to_string(1 + r.Next(3)) +
            "\",\"BorrowList\":\"" + Recipe(r, 1 + r.Next(3)) +
            "\",\"OutCardPool\":\"4001%1\",\"OutAmount\":\"1\",\"OutSpaceTime\":\"10\"}");
        low.push_back("{\"ID\":\"" + id + "\",\"NeedPerson\":\"1\",\"Borrow\":\"" +
                      std::to_string(r.Pick(ResIds())) +
                      "\",\"OutCardPool\":\"4001%1\",\"OutAmount\":\"1\",\"OutSpaceTime\":\"10\"}");
        notMan.push_back("{\"ID\":\"" + id + "\",\"Maker\":\"" +
                         std::to_string(r.Pick(BuildingIds())) + "\",\"MatList\":\"" +
                         Recipe(r, 1 + r.Next(3)) +
                         "\",\"OutCard\":\"4001\",\"OutAmount\":\"1\",\"WaitTime\":\"10\"}");
        combine.push_back("{\"ID\":\"" + id + "\",\"IdList\":\"" + Recipe(r, 2 + r.Next(3)) +
                          "\",\"NewID\":\"4001\",\"WaitTime\":\"10\"}");
        destroy.push_back("{\"ID\":\"" + id + "\",\"CardList\":\"" +
                          std::to_string(r.Pick(ResIds())) + "," +
                          std::to_string(r.Pick(ResIds())) + "\",\"NewCard\":\"4001%1\"}");
    }
    WriteTable(cfg / "人工高级制造配置表.json", high);
    WriteTable(cfg / "人工低级制造配置表.json", low);
    WriteTable(cfg / "组合创新配置表.json", combine);
    WriteTable(cfg / "组合消失出新卡配置表.json", destroy);
    WriteTable(cfg / "非人工制造配置表.json", notMan);
    for (const char* name :
         {"商店配置表", "怪物入口配置表", "成就奖励配置表", "指定卡包配置表", "旅行推车配置表",
          "自动产出配置表", "非人类死亡配置表", "卡牌合成树配置表"})
        WriteTable(cfg / (std::string(name) + ".json"), {});
    WriteTable(lang / "卡牌基础配置表.json", cards);
    for (const char* name :
         {"卡包配置表", "任务组配置表", "任务配置表", "主意分类配置表", "卡牌百科分类配置表",
          "成就配置表", "界面文字配置表", "成就组配置表", "新手教程文字配置表"})
        WriteTable(lang / (std::string(name) + ".json"), {});
    return dir;
}

// One game on the synthetic content, on an empty table.
struct Table {
    std::string dir = WriteContent();
    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<Game> game;
    Lcg r;
    Table() {
        ember::Log::SetQuiet(true);
        engine = std::make_unique<ember::Engine>(ember::EngineConfig{dir, "", 3});
        GameOptions o;
        o.splashSeconds = 0;
        o.headless = true;
        game = std::make_unique<Game>(*engine, o);
        game->Frame(0.016f);
        GameMgr::Ins->StartNewGame();
        for (Card* c : std::vector<Card*>(CardLifeLogic::Ins->cardsList))
            CardLifeLogic::Ins->DestroyACardSelf(c);
        game->Frame(0.016f);
    }
    ~Table() {
        game.reset();
        engine.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    Card* Stack(const std::vector<int>& ids, ember::Vec3 pos) {
        std::vector<CardData> list;
        for (int id : ids) {
            CardData d;
            d.id = id;
            d.pos = pos;
            list.push_back(d);
        }
        return CardLifeLogic::Ins->CreateTutorialCard(list);
    }
    ember::Vec3 RandomPos() { return CardLogic::RandomCardPos(); }
    // A stack of 1 to 4 cards: resources, sometimes a building or persons on top.
    std::vector<int> RandomStack() {
        std::vector<int> ids;
        int n = 1 + r.Next(4);
        if (r.Next(5) == 0)
            ids.push_back(r.Pick(BuildingIds()));
        for (int i = 0; i < n; ++i)
            ids.push_back(r.Pick(ResIds()));
        if (r.Next(3) == 0)
            ids.push_back(r.Pick(PersonIds()));
        return ids;
    }
};

void BM_PressOutline500Stacks(benchmark::State& state) {
    Table t;
    for (int i = 0; i < 500; ++i)
        t.Stack(t.RandomStack(), t.RandomPos());
    Card* held = t.Stack({1000}, {0, 0, 0});
    size_t outlined = 0;
    for (auto _ : state) {
        CardDrag::Ins->FindCanStackCardsGroup(held);
        outlined = CardDrag::Ins->willStackRootCardList.size();
        CardDrag::Ins->HideAllLineBorder();
        CardDrag::Ins->ClearWillStackRootCardList();
    }
    state.counters["outlined"] = double(outlined);
}
BENCHMARK(BM_PressOutline500Stacks)->Unit(benchmark::kMicrosecond);

// The whole press and release through the input routing (picking included), with the
// same 500 stacks; the release puts the card down where it was picked up. Every
// iteration does the same work: the year never ends (its meal would cover the table
// and turn the presses into nothing), timing starts once the opening notices have
// left the table, and a press that does not lift the card stops the benchmark
// instead of timing nothing.
void BM_PressAndReleaseThroughInput(benchmark::State& state) {
    Table t;
    GameTimerMgr::Ins->OneYearSeconds = 1e9f;
    for (int i = 0; i < 500; ++i)
        t.Stack(t.RandomStack(), t.RandomPos());
    Card* held = t.Stack({1000}, {0, 0, 0});
    held->SetAsLastSibling();
    ember::Engine& e = *t.engine;
    const ember::Vec2 at = e.camera.WorldToScreen({0, 0, 0});
    auto pressAndRelease = [&] {
        e.input.PointerDown(at);
        e.input.Dispatch();
        const bool lifted = held->isMoving;
        e.input.PointerUp(at);
        e.input.Dispatch();
        return lifted;
    };
    auto settle = [&] {
        for (int i = 0; i < 20; ++i)
            t.game->Frame(1.0f / 60);  // past the press spacing
        held->SetPosition({0, 0, 0});
    };
    for (int tries = 0;; ++tries) {
        settle();
        if (pressAndRelease())
            break;
        if (tries == 600) {
            state.SkipWithError("the card cannot be lifted on this table");
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        settle();
        state.ResumeTiming();
        if (!pressAndRelease()) {
            state.SkipWithError("a press did not lift the card");
            break;
        }
    }
}
BENCHMARK(BM_PressAndReleaseThroughInput)->Unit(benchmark::kMicrosecond);

// The engine's pick alone over the same table (a press and a release pick once each).
void BM_EnginePick500Stacks(benchmark::State& state) {
    Table t;
    for (int i = 0; i < 500; ++i)
        t.Stack(t.RandomStack(), t.RandomPos());
    const ember::Vec2 at = t.engine->camera.WorldToScreen({0, 0, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(t.engine->picker.Pick(at));
}
BENCHMARK(BM_EnginePick500Stacks)->Unit(benchmark::kMicrosecond);

void BM_DoActionWhenStacked(benchmark::State& state) {
    Table t;
    Card* stack = t.Stack({4003, 4010, 4010, 5007, 1001}, {0, 0, 0});
    std::shared_ptr<const BaseCfg> cfg;
    CardLogic::DoActionWhenStacked(stack, cfg);  // the lookups are built once per load
    for (auto _ : state) {
        CardAction a = CardLogic::DoActionWhenStacked(stack, cfg);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_DoActionWhenStacked)->Unit(benchmark::kMicrosecond);

// What one frame of logic really costs on an idle table: Game::Frame, with the
// input, the updates, the cards' steps, the contacts, routines, tweens and the
// queues. Cards lie in stacks of five; at 80 cards and fewer they also push apart.
void BM_WholeFrame(benchmark::State& state) {
    Table t;
    const int cards = int(state.range(0));
    for (int made = 0; made < cards; made += 5)
        t.Stack(std::vector<int>(std::min(5, cards - made), 4001), t.RandomPos());
    // The year never ends here: a meal would pause the table and time nothing.
    GameTimerMgr::Ins->OneYearSeconds = 1e9f;
    for (int i = 0; i < 30; ++i)  // let the stacks settle
        t.game->Frame(1.0f / 60);
    for (auto _ : state)
        t.game->Frame(1.0f / 60);
    state.counters["cards"] = double(CardLifeLogic::Ins->cardsList.size());
}
BENCHMARK(BM_WholeFrame)->Arg(80)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// One frame of the cards' own steps: every card's step (following its parent,
// clamping into the table) and the physics contacts with their push-apart. The
// engine's walk over the whole node tree is measured apart below.
void BM_CardStepsFrame(benchmark::State& state) {
    Table t;
    const int cards = int(state.range(0));
    int made = 0;
    while (made < cards) {
        std::vector<int> ids(std::min(5, cards - made), 4001);
        t.Stack(ids, t.RandomPos());
        made += int(ids.size());
    }
    ember::Engine& e = *t.engine;
    e.clock.Advance(1.0f / 60);
    for (auto _ : state) {
        StackSceneMgr::Ins->UpdateCards(1.0f / 60);
        e.physics.Step(1.0f / 60);
    }
    state.counters["cards"] = double(CardLifeLogic::Ins->cardsList.size());
}
BENCHMARK(BM_CardStepsFrame)->Arg(200)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The two halves of that frame apart: the cards' own steps, and the engine's contact pass.
void BM_CardStepsOnly(benchmark::State& state) {
    Table t;
    for (int made = 0; made < int(state.range(0)); made += 5)
        t.Stack(std::vector<int>(5, 4001), t.RandomPos());
    for (auto _ : state)
        StackSceneMgr::Ins->UpdateCards(1.0f / 60);
}
BENCHMARK(BM_CardStepsOnly)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_EngineContactPass(benchmark::State& state) {
    Table t;
    for (int made = 0; made < int(state.range(0)); made += 5)
        t.Stack(std::vector<int>(5, 4001), t.RandomPos());
    for (auto _ : state)
        t.engine->physics.Step(1.0f / 60);
}
BENCHMARK(BM_EngineContactPass)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_EngineNodeWalk(benchmark::State& state) {
    Table t;
    const int cards = int(state.range(0));
    for (int made = 0; made < cards; made += 5)
        t.Stack(std::vector<int>(5, 4001), t.RandomPos());
    for (auto _ : state)
        t.engine->world.UpdateAll();
}
BENCHMARK(BM_EngineNodeWalk)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
