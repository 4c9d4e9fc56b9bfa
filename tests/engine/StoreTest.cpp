// The key-value stores: values, round trip through SQLite, batches, damaged files,
// unwritable places, and batches surviving a killed writer.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <thread>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/TempFolder.h"

using namespace ember;
namespace fs = std::filesystem;

namespace {

// A save folder of its own; File() names the save itself unless told otherwise.
struct TempDir : TempFolder {
    TempDir() : TempFolder("ember-store") {}
    const fs::path path = Path();
    std::string File(const std::string& name = "emberdeck.db") const {
        return TempFolder::File(name);
    }
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The damaged saves kept beside the save, without their journals.
std::vector<fs::path> DamagedCopies(const TempDir& d) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(d.path)) {
        const std::string name = e.path().filename().string();
        if (name.find(".damaged-") != std::string::npos && !name.ends_with("-wal") &&
            !name.ends_with("-shm") && !name.ends_with("-journal"))
            out.push_back(e.path());
    }
    return out;
}

// Rows as another program (the sqlite3 shell) sees them.
std::vector<std::string> RawRows(const std::string& file) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, quote(value) FROM kv ORDER BY key", -1, &st,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) +
                           "|" + std::to_string(sqlite3_column_int(st, 1)) + "|" +
                           reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

}  // namespace

TEST(MemoryStore, ValuesDefaultsAndTypes) {
    MemoryStore s;
    EXPECT_FALSE(s.HasKey("gold"));
    EXPECT_EQ(s.GetInt("gold", 7), 7);
    s.SetInt("gold", 12);
    s.SetFloat("speed", 2.5f);
    s.SetString("name", "Ada");
    EXPECT_EQ(s.GetInt("gold"), 12);
    EXPECT_FLOAT_EQ(s.GetFloat("gold"), 12);  // numbers read across int and float
    EXPECT_EQ(s.GetInt("speed"), 2);
    EXPECT_EQ(s.GetInt("name", -1), -1);  // a string never reads as a number
    EXPECT_EQ(s.GetString("gold", "none"), "none");
    s.DeleteKey("gold");
    EXPECT_FALSE(s.HasKey("gold"));
    s.BeginBatch();
    s.Save();
    s.Save();
    EXPECT_EQ(s.SaveCount(), 0);
    EXPECT_TRUE(s.CommitBatch());
    EXPECT_EQ(s.SaveCount(), 1);
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("name"));
}

TEST(SqliteStore, RoundTripsReadableValuesInWalMode) {
    TempDir d;
    {
        SqliteStore s(d.File());
        ASSERT_TRUE(s.IsOpen());
        s.SetInt("gold", -42);
        s.SetFloat("speed", 1.5f);
        s.SetString("name", "Zoë 日本 \xF0\x9F\x94\xA5");
        s.SetString("gone", "x");
        EXPECT_TRUE(s.Save());
        s.DeleteKey("gone");
        EXPECT_TRUE(s.Save());
    }
    EXPECT_EQ(RawRows(d.File()),
              (std::vector<std::string>{"gold|0|-42", "name|2|'Zoë 日本 \xF0\x9F\x94\xA5'",
                                        "speed|1|1.5"}));
    SqliteStore s(d.File());
    EXPECT_EQ(s.GetInt("gold"), -42);
    EXPECT_FLOAT_EQ(s.GetFloat("speed"), 1.5f);
    EXPECT_EQ(s.GetString("name"), "Zoë 日本 \xF0\x9F\x94\xA5");
    EXPECT_FALSE(s.HasKey("gone"));
    s.DeleteAll();
    s.SetInt("fresh", 1);
    s.Save();
    EXPECT_EQ(RawRows(d.File()), (std::vector<std::string>{"fresh|0|1"}));

    sqlite3* db = nullptr;
    sqlite3_open(d.File().c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST(SqliteStore, BatchesNestAndWriteOnceAtTheOutermostCommit) {
    TempDir d;
    SqliteStore s(d.File());
    s.BeginBatch();
    s.SetInt("a", 1);
    EXPECT_TRUE(s.Save());  // held back
    s.BeginBatch();
    s.SetInt("b", 2);
    EXPECT_TRUE(s.CommitBatch());
    EXPECT_TRUE(RawRows(d.File()).empty());
    EXPECT_TRUE(s.CommitBatch());
    EXPECT_EQ(RawRows(d.File()), (std::vector<std::string>{"a|0|1", "b|0|2"}));
    EXPECT_EQ(s.SaveCount(), 1);

    // An open batch at shutdown is not written by halves.
    {
        SqliteStore t(d.File());
        t.BeginBatch();
        t.SetInt("a", 100);
        t.Save();
    }
    EXPECT_EQ(SqliteStore(d.File()).GetInt("a"), 1);
}

// Progress set to what the file already holds commits nothing: the journal does
// not grow. A save that does not wait for the device still reaches the file.
TEST(SqliteStore, UnchangedValuesCommitNothingAndAnUnsyncedSaveIsKept) {
    TempDir d;
    const std::string wal = d.File() + "-wal";
    {
        SqliteStore s(d.File());
        s.SetInt("best", 7);
        s.SetString("seen", "1,2");
        ASSERT_TRUE(s.Save());
        const auto before = std::filesystem::file_size(wal);
        s.SetInt("best", 7);
        s.SetString("seen", "1,2");
        ASSERT_TRUE(s.Save());
        EXPECT_EQ(std::filesystem::file_size(wal), before);
        s.SetInt("best", 8);
        s.SetFloat("timer", 2.5f);
        ASSERT_TRUE(s.SaveUnsynced());
        EXPECT_GT(std::filesystem::file_size(wal), before);
        // The same number as another type is a change.
        s.SetFloat("best", 8.0f);
        ASSERT_TRUE(s.SaveUnsynced());
    }
    EXPECT_EQ(RawRows(d.File()),
              (std::vector<std::string>{"best|1|8.0", "seen|2|'1,2'", "timer|1|2.5"}));
}

#ifdef __EMSCRIPTEN__
// The browser copies the save folder into its storage after every commit: the journal
// beside the save stays small however much is written, and the game reads back whole.
TEST(SqliteStore, InTheBrowserTheJournalStaysSmallAsTheGameIsSaved) {
    TempDir d;
    const std::string wal = d.File() + "-wal";
    const std::string card(300, 'c');
    {
        SqliteStore s(d.File());
        for (int save = 0; save < 40; ++save) {
            for (int i = 0; i < 100; ++i)
                s.SetString("P1_GroupCard_" + std::to_string(i), card + std::to_string(save));
            ASSERT_TRUE(s.Save());
            ASSERT_LE(std::filesystem::file_size(wal), 200000u) << "after save " << save;
        }
    }
    SqliteStore back(d.File());
    EXPECT_EQ(back.GetString("P1_GroupCard_99"), card + "39");
}
#endif

TEST(SqliteStore, ADamagedFileIsKeptAsideNeverOverwrittenAndTheGameStartsEmpty) {
    TempDir d;
    Log::SetQuiet(true);
    Log::Clear();
    const std::string garbage = "this is not a database, it is a note about a lost save\n";
    WriteAll(d.File(), garbage);
    {
        SqliteStore s(d.File());
        EXPECT_TRUE(s.IsOpen());
        EXPECT_FALSE(s.HasKey("gold"));
        s.SetInt("gold", 5);
        EXPECT_TRUE(s.Save());
    }
    EXPECT_TRUE(Log::Contains("damaged"));
    auto copies = DamagedCopies(d);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadAll(copies[0]), garbage);
    EXPECT_EQ(SqliteStore(d.File()).GetInt("gold"), 5);

    // Damage inside a real save: pages overwritten in the middle of the file.
    {
        SqliteStore s(d.File());
        for (int i = 0; i < 2000; ++i)
            s.SetString("k" + std::to_string(i), std::string(100, 'x'));
        s.Save();
    }
    {
        sqlite3* db = nullptr;  // fold the journal into the file so the damage lands in it
        sqlite3_open(d.File().c_str(), &db);
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    std::string bytes = ReadAll(d.File());
    ASSERT_GT(bytes.size(), 50000u);
    for (size_t i = 20000; i < 40000; ++i)
        bytes[i] = char(i * 7);
    WriteAll(d.File(), bytes);
    Log::Clear();
    {
        SqliteStore s(d.File());
        EXPECT_TRUE(s.IsOpen());
        EXPECT_FALSE(s.HasKey("k1"));
    }
    EXPECT_TRUE(Log::Contains("damaged"));
    copies = DamagedCopies(d);
    ASSERT_EQ(copies.size(), 2u);  // the first copy is still there, untouched
    bool kept = false;
    for (auto& c : copies)
        kept = kept || ReadAll(c) == bytes;
    EXPECT_TRUE(kept);
    for (auto& c : copies) {
        std::string content = ReadAll(c);
        EXPECT_TRUE(content == bytes || content == garbage) << c;
    }
    Log::SetQuiet(false);
}

TEST(SqliteStore, AnUnwritablePlaceIsLoggedAndTheGameGoesOnInMemory) {
    TempDir d;
    Log::SetQuiet(true);
    Log::Clear();
    WriteAll(d.path / "blocker", "a file where the save folder should be");
    SqliteStore s((d.path / "blocker" / "saves" / "emberdeck.db").string());
    EXPECT_FALSE(s.IsOpen());
    EXPECT_TRUE(Log::Contains("in memory"));
    s.SetInt("gold", 3);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(s.GetInt("gold"), 3);
    EXPECT_EQ(ReadAll(d.path / "blocker"), "a file where the save folder should be");
    Log::SetQuiet(false);
}

// A writer killed at random moments: every reopen sees whole batches only.
TEST(SqliteStore, BatchesSurviveAWriterKilledAtRandomMoments) {
    TempDir d;
    const std::string file = d.File();
    constexpr int kKeys = 40;
    Random rng(2024);
    int lastSeen = 0, progressed = 0;
    for (int round = 0; round < 50; ++round) {
        // The child says through a pipe when its first batch is committed, so that a
        // loaded machine, slow to start it, still sees it killed while it writes.
        int committed[2];
        ASSERT_EQ(pipe(committed), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child: write batch after batch until killed.
            close(committed[0]);
            SqliteStore s(file);
            for (int n = s.GetInt("batch") + 1;; ++n) {
                {
                    StoreBatch batch(s);
                    s.SetInt("batch", n);
                    for (int k = 0; k < kKeys; ++k) {
                        s.SetInt("i" + std::to_string(k), n);
                        s.SetString("s" + std::to_string(k),
                                    std::string(size_t(50 + k), char('a' + n % 26)));
                    }
                    s.Save();
                }
                if (committed[1] >= 0) {
                    const char one = 1;
                    (void)!write(committed[1], &one, 1);
                    close(committed[1]);
                    committed[1] = -1;
                }
            }
        }
        close(committed[1]);
        char got = 0;
        ASSERT_EQ(read(committed[0], &got, 1), 1) << "the writer never committed a batch";
        close(committed[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(rng.Range(0, 30000)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        SqliteStore s(file);
        ASSERT_TRUE(s.IsOpen());
        int n = s.GetInt("batch");
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_EQ(s.GetInt("i" + std::to_string(k)), n) << "round " << round << " key " << k;
            if (n > 0) {
                ASSERT_EQ(s.GetString("s" + std::to_string(k)),
                          std::string(size_t(50 + k), char('a' + n % 26)));
            }
        }
        ASSERT_GE(n, lastSeen);  // a committed batch is never lost
        if (n > lastSeen)
            ++progressed;
        lastSeen = n;
    }
    EXPECT_TRUE(DamagedCopies(d).empty());
    EXPECT_EQ(progressed, 50) << "every round committed at least one batch before its kill";
}

namespace {

// Runs check in a child process, as a user who does not own the save when we are
// root (root may write anywhere), and reports its exit status: 0 is a pass.
int InChild(const std::function<int()>& check, bool otherUser) {
    pid_t pid = fork();
    if (pid < 0)
        return 99;  // no child ran: never a pass
    if (pid == 0) {
        Log::SetQuiet(true);
        if (otherUser && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(90);
        _exit(check());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// A save as the game leaves it: closed cleanly, or killed with its journal (and
// perhaps its journal index) beside it.
enum class Left { Closed, KilledWithIndex, KilledWithoutIndex };

void WriteGameSave(const std::string& file, Left left) {
    ASSERT_EQ(InChild(
                  [&] {
                      auto* s = new SqliteStore(file);  // never closed when killed
                      s->SetInt("year", 7);
                      s->SetString("P1_GroupCard_0", "id:1001;pos:0.000,0.000,0.000");
                      if (!s->Save())
                          return 1;
                      if (left == Left::Closed)
                          delete s;
                      return 0;
                  },
                  false),
              0);
    if (left == Left::KilledWithoutIndex)
        fs::remove(file + "-shm");
    ASSERT_EQ(fs::exists(file + "-wal"), left != Left::Closed);
}

// The files of the save (not the lock) with a digest of each, to see any change.
std::map<std::string, size_t> Snapshot(const fs::path& dir) {
    std::map<std::string, size_t> files;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().extension() != ".lock")
            files[e.path().filename().string()] = std::hash<std::string>{}(ReadAll(e.path()));
    return files;
}

}  // namespace

// A save in a folder the game may not write to, or on a full disk, is read all the
// same; nothing there is changed, and the game knows it cannot keep its progress.
TEST(SqliteStore, ASaveThatCannotBeWrittenIsStillRead) {
    struct Case {
        const char* name;
        Left left;
        bool fullDisk;
    };
    for (const Case& c :
         {Case{"closed, read-only folder", Left::Closed, false},
          Case{"killed, read-only folder", Left::KilledWithIndex, false},
          Case{"killed without index, read-only folder", Left::KilledWithoutIndex, false},
          Case{"closed, full disk", Left::Closed, true}}) {
        SCOPED_TRACE(c.name);
        TempDir d;
        const std::string file = d.File();
        WriteGameSave(file, c.left);
        const auto before = Snapshot(d.path);
        if (!c.fullDisk)
            fs::permissions(d.path, fs::perms(0555));
        int status = InChild(
            [&] {
                if (c.fullDisk) {
                    // No byte more fits on the disk: every write that grows a file fails.
                    signal(SIGXFSZ, SIG_IGN);
                    rlimit none{0, 0};
                    setrlimit(RLIMIT_FSIZE, &none);
                }
                SqliteStore s(file);
                if (s.IsOpen())
                    return 2;
                if (s.GetInt("year") != 7 || !s.HasKey("P1_GroupCard_0"))
                    return 3;
                s.SetInt("year", 8);
                if (s.Save())
                    return 4;  // a save that was not written is not called saved
                return Log::Contains("in memory") ? 0 : 5;
            },
            !c.fullDisk);
        fs::permissions(d.path, fs::perms(0755));
        EXPECT_EQ(status, 0);
        EXPECT_EQ(Snapshot(d.path), before);
        EXPECT_EQ(SqliteStore(file).GetInt("year"), 7);
    }
}

// What is not a plain file where the save should be is never opened (a fifo would
// hang the start): it is logged and moved aside like a damaged file.
TEST(SqliteStore, AFifoOrAFolderInPlaceOfTheSaveIsMovedAsideUnopened) {
    for (const char* kind : {"fifo", "folder"}) {
        SCOPED_TRACE(kind);
        TempDir d;
        Log::SetQuiet(true);
        Log::Clear();
        if (std::string(kind) == "fifo")
            ASSERT_EQ(mkfifo(d.File().c_str(), 0644), 0);
        else
            fs::create_directories(fs::path(d.File()) / "inside");
        int status = InChild(
            [&] {
                alarm(10);  // a blocked open ends the child instead of the test run
                SqliteStore s(d.File());
                if (!s.IsOpen())
                    return 2;
                s.SetInt("gold", 3);
                if (!s.Save())
                    return 3;
                return Log::Contains("not a regular file") ? 0 : 4;
            },
            false);
        EXPECT_EQ(status, 0);
        auto copies = DamagedCopies(d);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(std::string(kind) == "fifo", fs::is_fifo(copies[0]));
        EXPECT_EQ(SqliteStore(d.File()).GetInt("gold"), 3);
        Log::SetQuiet(false);
    }
}

// A database that is not our save is moved aside byte for byte: nothing is written
// into it (not even the journal mode) before its shape is known.
TEST(SqliteStore, ADatabaseOfAnotherShapeIsMovedAsideUnchanged) {
    for (const char* schema :
         {"CREATE TABLE kv(a, b); INSERT INTO kv VALUES(1, 2);",
          "CREATE TABLE t(key, type, value); CREATE VIEW kv AS SELECT * FROM t;",
          "CREATE TABLE kv(key TEXT, type INTEGER); INSERT INTO kv VALUES('gold', 0);"}) {
        SCOPED_TRACE(schema);
        TempDir d;
        Log::SetQuiet(true);
        sqlite3* db = nullptr;
        sqlite3_open(d.File().c_str(), &db);
        ASSERT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);  // a rollback-journal file: WAL would change its header
        const std::string bytes = ReadAll(d.File());
        {
            SqliteStore s(d.File());
            EXPECT_TRUE(s.IsOpen());
            EXPECT_FALSE(s.HasKey("gold"));
        }
        auto copies = DamagedCopies(d);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadAll(copies[0]), bytes);
        Log::SetQuiet(false);
    }
}

// One copy of the game holds the save; a second reads it, says so and writes
// nothing, so two copies never mix their games. Clearing by prefix also reaches
// keys another program wrote into the file after this copy read it.
TEST(SqliteStore, OneCopyHoldsTheSaveAndClearingByPrefixReachesTheFile) {
    TempDir d;
    Log::SetQuiet(true);
    Log::Clear();
    const std::string file = d.File();
    {
        SqliteStore first(file);
        ASSERT_TRUE(first.IsOpen());
        EXPECT_FALSE(first.IsHeldByAnotherCopy());
        first.SetInt("year", 2);
        first.Save();
        SqliteStore second(file);
        EXPECT_TRUE(second.IsHeldByAnotherCopy());
        EXPECT_FALSE(second.IsOpen());
        EXPECT_EQ(second.GetInt("year"), 2);
        EXPECT_TRUE(
            Log::Contains("another copy of the game (process " + std::to_string(getpid()) + ")"));
        second.SetInt("year", 1);
        EXPECT_FALSE(second.Save());
        EXPECT_EQ(first.GetInt("year"), 2);
    }
    EXPECT_EQ(RawRows(file), (std::vector<std::string>{"year|0|2"}));

    SqliteStore s(file);
    EXPECT_TRUE(s.IsOpen());  // the lock went with the first copy
    s.SetString("P1_GroupCard_0", "mine");
    s.SetString("P1_Task", "101");
    s.Save();
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "INSERT INTO kv VALUES('P1_GroupCard_7', 2, 'stale'), "
                 "('P1_GroupCard_1000', 2, 'far'), ('P1_GroupCardX', 2, 'other')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    s.DeleteKeysWithPrefix("P1_GroupCard_");
    s.SetString("P1_GroupCard_0", "new");
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(RawRows(file),
              (std::vector<std::string>{"P1_GroupCardX|2|'other'", "P1_GroupCard_0|2|'new'",
                                        "P1_Task|2|'101'", "year|0|2"}));
    Log::SetQuiet(false);
}

// A number the game cannot hold (a save written by hand, or by another program) is
// read as the nearest one it can: the key stays, so a saved game of year 2^62 can
// still be continued, and the file keeps what it held until the game writes.
TEST(SqliteStore, NumbersBeyondAnIntAreHeldToItsEndsNotDropped) {
    TempDir d;
    Log::SetQuiet(true);
    Log::Clear();
    const std::string file = d.File();
    {
        SqliteStore make(file);
        make.SetInt("seed", 1);
        make.Save();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO kv VALUES('P1_GameDays', 0, 4611686018427387904), "
                           "('MagicStone', 0, -4611686018427387904)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    SqliteStore s(file);
    EXPECT_TRUE(s.HasKey("P1_GameDays"));
    EXPECT_EQ(s.GetInt("P1_GameDays"), std::numeric_limits<int>::max());
    EXPECT_EQ(s.GetInt("MagicStone"), std::numeric_limits<int>::min());
    EXPECT_TRUE(
        Log::Contains("value 4611686018427387904 of \"P1_GameDays\" is out of range; "
                      "read as 2147483647"));
    EXPECT_EQ(RawRows(file)[1], "P1_GameDays|0|4611686018427387904");
    Log::SetQuiet(false);
}

// A real full disk (a small file system of its own, where the machine lets a test
// make one): whether the game was closed or killed, its save is read whole, and a
// save that does not fit is reported, not called done.
TEST(SqliteStore, OnAFullDiskTheSaveIsReadWhole) {
    TempDir d;
    for (Left left : {Left::Closed, Left::KilledWithIndex}) {
        SCOPED_TRACE(left == Left::Closed ? "closed" : "killed");
        const int status = InChild(
            [&] {
                if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0 ||
                    mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                    mount("tmpfs", d.path.c_str(), "tmpfs", 0, "size=256k") != 0)
                    return 77;  // no file system of our own here
                const std::string file = d.File();
                {
                    pid_t writer = fork();
                    if (writer == 0) {
                        auto* s = new SqliteStore(file);
                        s->SetInt("year", 7);
                        s->Save();
                        if (left == Left::Closed)
                            delete s;
                        _exit(0);
                    }
                    waitpid(writer, nullptr, 0);
                }
                {
                    std::ofstream fill(d.path / "fill", std::ios::binary);
                    const std::string block(4096, 'f');
                    while (fill.write(block.data(), block.size()))
                        ;
                }
                {
                    SqliteStore s(file);
                    if (s.GetInt("year") != 7)
                        return 3;
                    s.SetString("big", std::string(300000, 'b'));
                    if (s.Save())
                        return 4;
                }
                fs::remove(d.path / "fill");
                return SqliteStore(file).GetInt("year") == 7 ? 0 : 5;
            },
            false);
        if (status == 77)
            GTEST_SKIP() << "cannot make a small file system here";
        EXPECT_EQ(status, 0);
    }
}

namespace {

// A closed save of many values, big enough that damage in its middle misses the
// pages the game writes next.
void WriteBigSave(const std::string& file) {
    {
        SqliteStore s(file);
        s.SetInt("gold", 5);
        for (int i = 0; i < 2000; ++i)
            s.SetString("k" + std::to_string(i), std::string(100, 'x'));
        ASSERT_TRUE(s.Save());
    }
    // Everything in the file itself, where the tests damage it, wherever the closing
    // left the journal.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_FALSE(fs::exists(file + "-wal"));
}

// Where the key index's first page lies in the file.
size_t KeyIndexPage(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    int page = 0, pageSize = 0;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &st,
                       nullptr);
    if (sqlite3_step(st) == SQLITE_ROW)
        page = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr);
    if (sqlite3_step(st) == SQLITE_ROW)
        pageSize = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return page > 0 ? size_t(page - 1) * size_t(pageSize) : 0;
}

std::string Verdict(const std::string& file, const char* check = "PRAGMA integrity_check") {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    std::string verdict = "no answer";
    sqlite3_prepare_v2(db, check, -1, &st, nullptr);
    if (sqlite3_step(st) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return verdict;
}

// Flips one byte of a key in the key index of a closed save, one that the quick check
// misses and the full check finds (the bytes of a page that hold no cell change
// nothing, so keys are tried in turn). The damaged bytes; empty when none was found.
std::string DamageKeyIndex(const std::string& file) {
    const std::string sound = ReadAll(file);
    const size_t index = KeyIndexPage(file);
    for (size_t at = sound.find("k1", index); index > 0 && at < index + 4096;
         at = sound.find("k1", at + 1)) {
        std::string bytes = sound;
        bytes[at + 1] ^= 0x42;
        WriteAll(file, bytes);
        if (Verdict(file) != "ok" && Verdict(file, "PRAGMA quick_check") == "ok")
            return bytes;
    }
    WriteAll(file, sound);
    return "";
}

// The damaged copy beside the save (one is expected) with its journals: the size
// and a digest of each, to compare with the files as they were found.
using Found = std::map<std::string, std::pair<size_t, size_t>>;

Found Files(const std::map<std::string, std::string>& bytes) {
    Found files;
    for (const auto& [suffix, content] : bytes)
        files[suffix] = {content.size(), std::hash<std::string>{}(content)};
    return files;
}

// A save and the journals that lie beside it.
Found AsFound(const std::string& file) {
    std::map<std::string, std::string> bytes;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (fs::exists(file + suffix))
            bytes[suffix] = ReadAll(file + suffix);
    return Files(bytes);
}

Found KeptAside(const TempDir& d) {
    auto copies = DamagedCopies(d);
    if (copies.size() != 1)
        return {{"copies", {copies.size(), 0}}};
    return AsFound(copies[0].string());
}

}  // namespace

// A damaged save that a killed game left with its journal (and perhaps the journal's
// index) beside it is kept aside as found: the file and every journal byte for byte,
// none of them folded in or deleted first.
TEST(SqliteStore, ADamagedSaveIsKeptAsideWithItsJournalsAsFound) {
    Log::SetQuiet(true);
    struct Damage {
        const char* name;
        std::function<void(std::string&)> apply;
    };
    const Damage damages[] = {
        {"pages overwritten",
         [](std::string& bytes) {
             for (size_t i = 20000; i < 40000 && i < bytes.size(); ++i)
                 bytes[i] = char(i * 7);
         }},
        // SQLite would delete the journal beside an empty file: the game in it is kept.
        {"file emptied", [](std::string& bytes) { bytes.clear(); }},
    };
    for (const Damage& damage : damages) {
        for (Left left : {Left::KilledWithIndex, Left::KilledWithoutIndex}) {
            SCOPED_TRACE(std::string(damage.name) +
                         (left == Left::KilledWithIndex ? ", with index" : ", without index"));
            TempDir d;
            const std::string file = d.File();
            WriteBigSave(file);
            WriteGameSave(file, left);
            std::string bytes = ReadAll(file);
            ASSERT_GT(bytes.size(), 50000u);
            damage.apply(bytes);
            WriteAll(file, bytes);
            const Found found = AsFound(file);
            ASSERT_EQ(found.count("-wal") + found.count("-shm"),
                      left == Left::KilledWithIndex ? 2u : 1u);
            {
                SqliteStore s(file);
                EXPECT_TRUE(s.IsOpen());
                EXPECT_FALSE(s.HasKey("k1"));
                s.SetInt("year", 1);
                EXPECT_TRUE(s.Save());
            }
            EXPECT_EQ(KeptAside(d), found);
            SqliteStore again(file);  // the fresh save took none of the old journal
            EXPECT_EQ(again.GetInt("year"), 1);
            EXPECT_FALSE(again.HasKey("gold"));
            EXPECT_EQ(Verdict(file), "ok");
        }
    }
    Log::SetQuiet(false);
}

// A flipped byte in the key index passes a quick look but no save could ever be
// written right into that file: its values all read whole, so the game keeps them
// in a fresh save and the damaged file lies beside it as it was.
TEST(SqliteStore, ASaveWithADamagedKeyIndexKeepsEveryValueInAFreshFile) {
    TempDir d;
    Log::SetQuiet(true);
    const std::string file = d.File();
    WriteBigSave(file);
    const std::string bytes = DamageKeyIndex(file);
    ASSERT_FALSE(bytes.empty());
    const Found found = AsFound(file);
    {
        SqliteStore s(file);
        EXPECT_TRUE(s.IsOpen());
        EXPECT_EQ(s.GetInt("gold"), 5);
        EXPECT_EQ(s.GetString("k1999"), std::string(100, 'x'));
        s.SetInt("gold", 6);
        EXPECT_TRUE(s.Save());
    }
    EXPECT_EQ(KeptAside(d), found);
    EXPECT_EQ(Verdict(file), "ok");
    SqliteStore again(file);
    EXPECT_EQ(again.GetInt("gold"), 6);
    EXPECT_TRUE(again.HasKey("k0"));
    Log::SetQuiet(false);
}

// A file that goes bad while the game runs: the save that finds it writes the whole
// game into a fresh file instead of failing at every save from then on.
TEST(SqliteStore, DamageFoundWhileSavingIsMendedWithTheWholeGame) {
    TempDir d;
    Log::SetQuiet(true);
    Log::Clear();
    const std::string file = d.File();
    WriteBigSave(file);
    SqliteStore s(file);
    ASSERT_TRUE(s.IsOpen());
    std::string bytes = ReadAll(file);
    const size_t index = KeyIndexPage(file);
    ASSERT_GT(index, 0u);
    bytes[index] = char(0x6b);  // no kind of page
    WriteAll(file, bytes);
    const Found found = AsFound(file);
    s.SetInt("gold", 9);
    EXPECT_TRUE(s.Save());
    EXPECT_TRUE(Log::Contains("damaged"));
    EXPECT_EQ(KeptAside(d), found);
    s.SetInt("year", 3);  // and the saves after it go on into the fresh file
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(s.FailedSaves(), 0);
    EXPECT_EQ(Verdict(file), "ok");
    SqliteStore again(file);
    EXPECT_EQ(again.GetInt("gold"), 9);
    EXPECT_EQ(again.GetInt("year"), 3);
    EXPECT_EQ(again.GetString("k1234"), std::string(100, 'x'));
    Log::SetQuiet(false);
}

// A kill in the middle of such a mend: a fresh save not yet whole is thrown away, one
// that is whole takes the damaged save's place at the next start.
TEST(SqliteStore, AMendCutShortIsFinishedAtTheNextStart) {
    TempDir d;
    Log::SetQuiet(true);
    const std::string file = d.File();
    {
        SqliteStore fresh(d.File("whole.db"));
        fresh.SetInt("gold", 8);
        ASSERT_TRUE(fresh.Save());
    }
    fs::rename(d.File("whole.db"), file + ".mended");
    WriteAll(file + ".mending", "half a save");
    const std::string damaged = "a damaged save", journal = "its journal";
    WriteAll(file, damaged);
    WriteAll(file + "-wal", journal);
    {
        SqliteStore s(file);
        EXPECT_TRUE(s.IsOpen());
        EXPECT_EQ(s.GetInt("gold"), 8);
    }
    EXPECT_EQ(KeptAside(d), Files({{"", damaged}, {"-wal", journal}}));
    EXPECT_FALSE(fs::exists(file + ".mending"));
    EXPECT_FALSE(fs::exists(file + ".mended"));
    EXPECT_EQ(SqliteStore(file).GetInt("gold"), 8);
    Log::SetQuiet(false);
}

// A folder or a fifo where the lock file belongs is moved aside unopened and a real
// lock made, so a second copy of the game still finds the save held.
TEST(SqliteStore, ALockThatIsNoFileStillLetsOnlyOneCopyWrite) {
    for (const char* kind : {"fifo", "folder"}) {
        SCOPED_TRACE(kind);
        TempDir d;
        Log::SetQuiet(true);
        const std::string file = d.File(), lock = SqliteStore::LockPath(file);
        if (std::string(kind) == "fifo")
            ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0);
        else
            fs::create_directories(fs::path(lock) / "inside");
        const int status = InChild(
            [&] {
                alarm(10);  // a blocked open ends the child instead of the test run
                SqliteStore first(file);
                SqliteStore second(file);
                if (!first.IsOpen() || !second.IsHeldByAnotherCopy() || second.IsOpen())
                    return 2;
                first.SetInt("year", 2);
                second.SetInt("year", 1);
                return first.Save() && !second.Save() ? 0 : 3;
            },
            false);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(fs::is_regular_file(lock));
        EXPECT_EQ(RawRows(file), (std::vector<std::string>{"year|0|2"}));
        bool movedAside = false;
        for (auto& e : fs::directory_iterator(d.path))
            movedAside = movedAside ||
                         (e.path().filename().string().find(".lock.moved-") != std::string::npos &&
                          (std::string(kind) == "fifo" ? fs::is_fifo(e.path())
                                                       : fs::is_directory(e.path())));
        EXPECT_TRUE(movedAside);
        Log::SetQuiet(false);
    }
}

// A game killed at random moments while it writes a damaged save's values afresh:
// every next start finds all of them, and the damaged file lies aside as it was.
TEST(SqliteStore, AKillDuringAMendLeavesTheWholeGame) {
    Log::SetQuiet(true);
    TempDir source;
    WriteBigSave(source.File());
    const std::string damaged = DamageKeyIndex(source.File());
    ASSERT_FALSE(damaged.empty());
    Random rng(29);
    int mendedBeforeKill = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempDir d;
        const std::string file = d.File();
        WriteAll(file, damaged);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Log::SetQuiet(true);
            SqliteStore s(file);
            _exit(s.IsOpen() ? 0 : 1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng.Range(0, 50000)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        mendedBeforeKill += WIFEXITED(status) && WEXITSTATUS(status) == 0;
        {
            SqliteStore s(file);
            ASSERT_TRUE(s.IsOpen());
            ASSERT_EQ(s.GetInt("gold"), 5);
            for (int i = 0; i < 2000; i += 111)
                ASSERT_EQ(s.GetString("k" + std::to_string(i)), std::string(100, 'x')) << i;
        }
        EXPECT_EQ(Verdict(file), "ok");
        bool kept = false;
        for (const fs::path& copy : DamagedCopies(d))
            kept = kept || ReadAll(copy) == damaged;
        EXPECT_TRUE(kept);
    }
    std::cout << "[ info ] 40 kills, " << mendedBeforeKill << " after the mend was done\n";
    Log::SetQuiet(false);
}
