// The save's version: a save of the previous version (fixture/version-1.db, a real
// save file written by the game before saves carried a number) is read whole and
// numbered; a save of a newer version is refused with a clear message and left on
// disk exactly as it was.
#include <sqlite3.h>

#include <filesystem>

#include "SaveFixture.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/TempFolder.h"

namespace emberdeck {
namespace {

namespace fs = std::filesystem;

// Every row of a save file as the sqlite3 shell shows it, the version row apart.
std::vector<std::string> RowsBesideTheVersion(const std::string& file) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT key, type, quote(value) FROM kv WHERE key <> 'SaveVersion' "
                           "ORDER BY key",
                           -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) +
                           "|" + std::to_string(sqlite3_column_int(st, 1)) + "|" +
                           reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

void Exec(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

class SaveVersionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ember::Log::SetQuiet(true);
        ember::Log::Clear();
        fs::copy_file(std::string(EMBER_TEST_DIR) + "/fixture/version-1.db", file);
    }
    void TearDown() override {
        EventClass::ClearAll();
        ember::Log::Clear();
        ember::Log::SetQuiet(false);
    }
    const ember::TempFolder folder{"ember-save-version"};
    const std::string file = folder.File("emberdeck.db");
    FakeGame game;
    TutorialMgr tutorial;
};

// The previous version's save, as it stands and with its number damaged: the game
// it holds comes back whole, every row stays as it was, and the number is added.
TEST_F(SaveVersionTest, AnOlderSaveIsReadWholeAndGetsTheCurrentNumber) {
    const std::vector<std::string> before = RowsBesideTheVersion(file);
    ASSERT_EQ(before.size(), 33u);
    for (const char* damage : {"", "'two'", "0"}) {
        SCOPED_TRACE(damage);
        if (*damage)
            Exec(file, std::string("INSERT OR REPLACE INTO kv VALUES('SaveVersion', ") +
                           (damage[0] == '\'' ? "2, " : "0, ") + damage + ")");
        {
            ember::SqliteStore store(file);
            LocalDataMgr mgr(store, game.Links());
            EXPECT_EQ(mgr.FoundSaveVersion(), LocalDataMgr::kFirstSaveVersion);
            EXPECT_FALSE(mgr.IsSaveRefused());
            EXPECT_EQ(*damage != 0, ember::Log::Contains("version is damaged"));
            ASSERT_TRUE(mgr.IsSavedGameDays());
            EXPECT_EQ(mgr.GetGameDays(), 3);
            EXPECT_EQ(mgr.GetGoldAmount(), 5);
            EXPECT_TRUE(mgr.IsFindCard(4004));
            mgr.ideasData.Init();
            EXPECT_TRUE(mgr.ideasData.IsGotIdea(10103));
            LD_Card reader;
            reader.ReadData();
            ASSERT_EQ(reader.groupsCardDataList.size(), 10u);
            EXPECT_EQ(reader.groupsCardDataList[0].cardsData.front().id, 1000);
            EXPECT_EQ(reader.groupsCardDataList[0].cardsData.front().blood, 10);
        }
        EXPECT_EQ(RowsBesideTheVersion(file), before);
        ember::SqliteStore reopened(file);
        EXPECT_EQ(reopened.GetInt(LocalKeys::SaveVersion), LocalDataMgr::kSaveVersion);
        Exec(file, "DELETE FROM kv WHERE key = 'SaveVersion'");
        ember::Log::Clear();
    }
}

// A save of a version this game does not know: nothing of it is read, the game runs
// as on a fresh install in memory, and whatever it does the file stays as it was,
// on this start and the next.
TEST_F(SaveVersionTest, ANewerSaveIsRefusedWithAClearMessageAndLeftUntouched) {
    Exec(file, "INSERT INTO kv VALUES('SaveVersion', 0, " +
                   std::to_string(LocalDataMgr::kSaveVersion + 1) + ")");
    const std::vector<std::string> before = RowsBesideTheVersion(file);
    for (int start = 0; start < 2; ++start) {
        ember::SqliteStore store(file);
        LocalDataMgr mgr(store, game.Links());
        EXPECT_TRUE(mgr.IsSaveRefused());
        EXPECT_EQ(mgr.FoundSaveVersion(), LocalDataMgr::kSaveVersion + 1);
        EXPECT_TRUE(ember::Log::Contains("written by a newer version of the game (save version " +
                                         std::to_string(LocalDataMgr::kSaveVersion + 1) +
                                         ", this one reads up to " +
                                         std::to_string(LocalDataMgr::kSaveVersion) + ")"));
        EXPECT_TRUE(ember::Log::Contains("is left as it is"));
        EXPECT_FALSE(mgr.IsSavedGameDays());
        EXPECT_FALSE(mgr.IsFindCard(4004));

        // Playing on: a year's save, stones, a new game's clearing, the end of a game.
        game.stacks = {CardGroup{{CardData{}}}};
        game.days = 9;
        EXPECT_FALSE(mgr.SaveGameData());
        mgr.AddMagicStoneAmount(50);
        EXPECT_EQ(mgr.GetMagicStoneAmount(), 50);  // the run keeps it in memory
        mgr.ClearChapter();
        mgr.ClearLastGameData();
        ember::Log::Clear();
    }
    EXPECT_EQ(RowsBesideTheVersion(file), before);
    ember::SqliteStore reopened(file);
    EXPECT_EQ(reopened.GetInt(LocalKeys::SaveVersion), LocalDataMgr::kSaveVersion + 1);
}

}  // namespace
}  // namespace emberdeck
