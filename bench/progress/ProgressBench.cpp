// Opening the idea panels and the encyclopedia on large tables: the detail
// panel with a full four-level tree map out of a card tree of 200 entries, the
// idea list of those 200 entries, and the encyclopedia over 500 cards with every
// category opened. Each must build well inside a frame (16 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../../tests/config/CfgFixture.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/store/MemoryStore.h"
#include "game/config/CfgMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/progress/BaiKePanel.h"
#include "game/view/progress/CardBookItem.h"
#include "game/view/progress/CardTreeMap.h"
#include "game/view/progress/IdeaDetailPanel.h"
#include "game/view/progress/IdeaListView.h"

namespace emberdeck {
namespace {

constexpr int kFirstMade = 5000;  // entries make cards 5000 ...
constexpr int kIngredients = 4;

std::string CardRow(int id, int cls, int priority = 0) {
    return test::Row({{"ID", std::to_string(id)},
                      {"IsCanStack", "0"},
                      {"Priority", std::to_string(priority)},
                      {"Name", "Card number " + std::to_string(id)},
                      {"Class", std::to_string(cls)},
                      {"SellGold", "3"},
                      {"ProvideFood", "2"},
                      {"CostFood", "0"},
                      {"Blood", "0"},
                      {"AttackSpeed", "0"},
                      {"DamageRange", "0"},
                      {"HitPercent", "0"},
                      {"Desc", "A card of the benchmark, with a line of description to lay out."}});
}

// Every entry is made of four other entries further down the table, so each
// map expands fully to its last level (1 + 4 + 16 + 64 cards); every card has
// its idea, and 300 more cards fill the encyclopedia's seven categories.
struct BigTables {
    test::CfgFixture dir;
    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<CfgMgr> cfg;
    ember::MemoryStore store;
    std::unique_ptr<LocalDataMgr> local;

    BigTables(int entries, int cardCount) {
        ember::Log::SetQuiet(true);
        std::vector<std::string> tree, cards;
        for (int i = 0; i < entries; ++i) {
            std::string children;
            for (int k = 1; k <= kIngredients; ++k)
                children += (k > 1 ? "+" : "") +
                            std::to_string(kFirstMade + (i + k * 7) % entries) + "x" +
                            std::to_string(k);
            tree.push_back(
                test::Row({{"ID", std::to_string(kFirstMade + i)},
                           {"ChildCardsIdList", children},
                           {"ParentCardsIdList", std::to_string(kFirstMade + (i + 1) % entries)}}));
            cards.push_back(CardRow(kFirstMade + i, 1 + i % 7));
            cards.push_back(CardRow(10000 + 1 + i, 4, kFirstMade + i));
        }
        for (int i = 0; int(cards.size()) < cardCount; ++i)
            cards.push_back(CardRow(2000 + i, 1 + i % 7));
        std::vector<std::string> classes;
        for (int c = 1; c <= 7; ++c)
            classes.push_back(
                test::Row({{"ID", std::to_string(c)}, {"Name", "Class " + std::to_string(c)}}));
        dir.WriteShared(CfgTables::CardTree, test::Array(tree));
        dir.WriteLanguage("English", CfgTables::Card, test::Array(cards));
        dir.WriteLanguage("English", CfgTables::CardClass, test::Array(classes));
        ember::EngineConfig ec;
        ec.dataDir = dir.Dir().string();
        engine = std::make_unique<ember::Engine>(ec);
        cfg = std::make_unique<CfgMgr>(dir.resources, LocalLanguage::English);
        local = std::make_unique<LocalDataMgr>(store);
        // Half the cards seen, every tenth idea known.
        for (int i = 0; i < int(cfg->cardCfgDic.size()); i += 2)
            local->baiKeHasCard.Append(cfg->cardCfgDic.at(i).first);
        local->ideasData.Init();
        for (int i = 0; i < entries; i += 10)
            local->ideasData.AppendIdea(10000 + 1 + i);
    }
};

void BM_OpenTreeMap(benchmark::State& state) {
    BigTables t(int(state.range(0)), int(state.range(0)) * 5 / 2);
    auto* panel = t.engine->world.Root()->AddChild<IdeaDetailPanel>();
    auto entry = t.cfg->cardCfgDic.Find(kFirstMade);  // (the map's size does not grow)
    for (auto _ : state) {
        panel->Show(entry, true, true);
        benchmark::DoNotOptimize(CardTreeMap::Ins->items.size());
        t.engine->world.EndFrame();
    }
    state.counters["cards"] = double(CardTreeMap::Ins->items.size());
}
// 200 entries is the case that must fit a frame; 50 and 800 show how it grows.
BENCHMARK(BM_OpenTreeMap)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

void BM_BuildIdeaList(benchmark::State& state) {
    BigTables t(int(state.range(0)), int(state.range(0)) * 5 / 2);
    auto* list = t.engine->world.Root()->AddChild<IdeaListView>();
    for (auto _ : state) {
        list->Build();
        benchmark::DoNotOptimize(list->ideaItemList.size());
        t.engine->world.EndFrame();
    }
    state.counters["rows"] = double(list->ideaItemList.size());
}
BENCHMARK(BM_BuildIdeaList)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

void BM_OpenEncyclopedia(benchmark::State& state) {
    BigTables t(int(state.range(0)) * 2 / 5, int(state.range(0)));
    auto* book = t.engine->world.Root()->AddChild<BaiKePanel>();
    for (auto _ : state) {
        book->Show();
        for (CardBookItem* row : book->groupItemlist)
            row->OnClickAddBtn();  // every category opened: all 500 cards listed
        benchmark::DoNotOptimize(book->CardRows().size());
        t.engine->world.EndFrame();
    }
    state.counters["cards"] = double(book->allTotalAmount);
}
// 500 cards must fit a frame.
BENCHMARK(BM_OpenEncyclopedia)->Arg(125)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace emberdeck
