// Saving and loading a full table: 200 stacks of 5 cards in a real SQLite save
// file, the game save as one transaction beside the same writes committed one by one.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/TempFolder.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {
namespace {

constexpr int kStacks = 200;
constexpr int kCardsPerStack = 5;

std::vector<CardGroup> FullTable(int round) {
    std::vector<CardGroup> stacks(kStacks);
    for (int i = 0; i < kStacks; ++i) {
        for (int j = 0; j < kCardsPerStack; ++j) {
            CardData c;
            c.id = 1000 + (i * 7 + j) % 5000;
            c.pos = {-4 + (i % 20) * 0.4f, 1.5f - (i / 20) * 0.35f - j * 0.05f, 0};
            c.blood = round % 10;
            c.provideFood = j;
            c.diePersonId = 1000;
            c.lowMadeCfgId = j == 0 ? 3 : -1;
            c.lowRemainAmount = j == 0 ? 2 : 0;
            stacks[i].cardsData.push_back(c);
        }
    }
    return stacks;
}

// A save file of its own in the temp folder, removed afterwards. The benchmarks
// log nothing: an error line would only slow the loop.
struct SaveFile {
    const bool quiet = (ember::Log::SetQuiet(true), true);
    const ember::TempFolder dir{"ember_save_bench"};
    const std::string path = dir.File("emberdeck.db");
};

struct Table {
    int round = 0;
    std::vector<CardGroup> stacks = FullTable(0);
    // The next round's table: every card changed, so every row is written again.
    void NextRound() { stacks = FullTable(++round); }
    SaveLinks Links() {
        SaveLinks l;
        l.tableStacks = [this] { return stacks; };
        l.spendDays = [this] { return round; };
        l.yearTimer = [] { return 42.5f; };
        l.goldAmount = [this] { return round * 3; };
        return l;
    }
};

// A full table saved once into a store on path, with the manager that wrote it.
struct SavedTable {
    ember::SqliteStore store;
    Table table;
    LocalDataMgr mgr;
    explicit SavedTable(const std::string& path) : store(path), mgr(store, table.Links()) {
        mgr.SaveGameData();
    }
};

void BM_SaveGame_OneTransaction(benchmark::State& state) {
    SaveFile file;
    SavedTable saved(file.path);
    for (auto _ : state) {
        saved.table.NextRound();
        if (!saved.mgr.SaveGameData())
            state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveGame_OneTransaction)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// The same writes with a commit after every one of them.
void BM_SaveGame_CommitPerWrite(benchmark::State& state) {
    SaveFile file;
    SavedTable saved(file.path);
    for (auto _ : state) {
        saved.table.NextRound();
        saved.mgr.groupsCardsData.SaveData(saved.table.stacks);
        saved.mgr.SaveGameDaysAndTimer(saved.table.round, 42.5f);
        saved.mgr.SaveGoldAmount();
    }
}
BENCHMARK(BM_SaveGame_CommitPerWrite)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Reading the stacks back at the start of a game (the store is already open).
void BM_LoadStacks(benchmark::State& state) {
    SaveFile file;
    SavedTable saved(file.path);
    for (auto _ : state) {
        LD_Card reader;
        reader.ReadData();
        if (reader.groupsCardDataList.size() != kStacks)
            state.SkipWithError("stacks missing");
        benchmark::DoNotOptimize(reader.groupsCardDataList.data());
    }
}
BENCHMARK(BM_LoadStacks)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// Opening the save file (with its integrity check) and reading the stacks: a cold start.
void BM_OpenFileAndLoadStacks(benchmark::State& state) {
    SaveFile file;
    SavedTable{file.path};  // written and closed before the timed opens
    for (auto _ : state) {
        ember::SqliteStore store(file.path);
        LocalDataMgr mgr(store);
        LD_Card reader;
        reader.ReadData();
        if (reader.groupsCardDataList.size() != kStacks)
            state.SkipWithError("stacks missing");
    }
}
BENCHMARK(BM_OpenFileAndLoadStacks)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// The start after a game was killed: its journal lies beside the file, so the check
// runs on a copy of both before the file is opened for writing.
void BM_OpenKilledFileAndLoadStacks(benchmark::State& state) {
    SaveFile file;
    SavedTable{file.path};
    const std::string wal = file.path + "-wal";
    for (auto _ : state) {
        state.PauseTiming();
        {
            // A game that saved and was killed: its last save is still in the journal.
            auto* killed = new SavedTable(file.path);
            killed->table.NextRound();
            killed->mgr.SaveGameData();
            std::filesystem::copy_file(wal, wal + ".kept",
                                       std::filesystem::copy_options::overwrite_existing);
            delete killed;  // folds the journal in; it is put back as the kill left it
            std::filesystem::rename(wal + ".kept", wal);
        }
        state.ResumeTiming();
        ember::SqliteStore store(file.path);
        LocalDataMgr mgr(store);
        LD_Card reader;
        reader.ReadData();
        if (reader.groupsCardDataList.size() != kStacks)
            state.SkipWithError("stacks missing");
    }
}
BENCHMARK(BM_OpenKilledFileAndLoadStacks)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace emberdeck
