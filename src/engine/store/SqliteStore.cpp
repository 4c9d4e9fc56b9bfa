// The key-value store in one SQLite file:
//   kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)
// type 0 int (INTEGER), 1 float (REAL), 2 string (TEXT), so `sqlite3` shows saves as
// they are. WAL journal with full sync: a commit survives a killed process whole.
#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <limits>

#include "engine/log/Log.h"

namespace ember {

namespace fs = std::filesystem;

namespace {
enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Runs one statement; on failure fills err and returns the SQLite code.
int Exec(sqlite3* db, const char* sql, std::string& err) {
    char* msg = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK)
        err = msg ? msg : sqlite3_errstr(rc);
    sqlite3_free(msg);
    return rc;
}
}  // namespace

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
    if (!Open())
        db_ = nullptr;
}

SqliteStore::~SqliteStore() {
    // Like quitting the game: what was set is kept, unless a batch is half done.
    if (db_ && batchDepth_ == 0 && (!dirty_.empty() || clearAll_))
        Flush();
    if (db_)
        sqlite3_close(db_);
}

bool SqliteStore::Open() {
    std::error_code ec;
    fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty() && !fs::exists(parent, ec)) {
        fs::create_directories(parent, ec);
        if (ec) {
            Log::Error("store: cannot create save folder \"" + parent.string() + "\" (" +
                       ec.message() + "); progress is kept in memory only");
            return false;
        }
    }
    std::string err;
    int code = OpenAndLoad(err);
    if (code == SQLITE_OK)
        return true;
    if (IsDamage(code)) {
        Log::Error("store: save file \"" + path_ + "\" is damaged or not a database (" + err + ")");
        std::string aside = MoveAside();
        if (aside.empty()) {
            Log::Error("store: could not move \"" + path_ +
                       "\" aside; it is left untouched and progress is kept in memory only");
            return false;
        }
        Log::Error("store: kept the damaged file as \"" + aside + "\" and started an empty save");
        values_.clear();
        code = OpenAndLoad(err);
        if (code == SQLITE_OK)
            return true;
    }
    Log::Error("store: cannot open save file \"" + path_ + "\" (" + err +
               "); progress is kept in memory only");
    LoadReadOnly();
    return false;
}

int SqliteStore::OpenAndLoad(std::string& err) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        if (err.empty())
            err = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        if (db)
            sqlite3_close(db);
        return code == SQLITE_OK ? SQLITE_ERROR : code;
    };
    if (rc != SQLITE_OK)
        return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // quick_check reads every page, so damage deep inside the file shows now, not mid-game.
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    rc = sqlite3_step(st);
    std::string verdict = rc == SQLITE_ROW && sqlite3_column_text(st, 0)
                              ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0))
                              : "";
    int stepRc = rc;
    sqlite3_finalize(st);
    if (stepRc != SQLITE_ROW)
        return fail(stepRc == SQLITE_DONE ? SQLITE_CORRUPT : stepRc);
    if (verdict != "ok") {
        err = "integrity check: " + verdict;
        return fail(SQLITE_CORRUPT);
    }
    if ((rc = Exec(db, "PRAGMA journal_mode=WAL", err)) != SQLITE_OK)
        return fail(rc);
    if ((rc = Exec(db, "PRAGMA synchronous=FULL", err)) != SQLITE_OK)
        return fail(rc);
    rc = Exec(db,
              "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)",
              err);
    if (rc != SQLITE_OK)
        return fail(rc);
    rc = LoadFrom(db, err);
    if (rc != SQLITE_OK)
        return fail(rc);
    db_ = db;
    return SQLITE_OK;
}

int SqliteStore::LoadFrom(sqlite3* db, std::string& err) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        err = sqlite3_errmsg(db);
        // A kv table of another shape is not our save.
        return (rc & 0xff) == SQLITE_ERROR ? SQLITE_NOTADB : rc;
    }
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        if (!k)
            continue;
        std::string key = reinterpret_cast<const char*>(k);
        switch (sqlite3_column_int(st, 1)) {
            case kInt: {
                sqlite3_int64 v = sqlite3_column_int64(st, 2);
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                    Log::Error("store: value of \"" + key + "\" is out of range; left in the file");
                    continue;
                }
                values_[key] = int(v);
                break;
            }
            case kFloat:
                values_[key] = float(sqlite3_column_double(st, 2));
                break;
            case kString: {
                const unsigned char* t = sqlite3_column_text(st, 2);
                values_[key] = std::string(t ? reinterpret_cast<const char*>(t) : "",
                                           size_t(sqlite3_column_bytes(st, 2)));
                break;
            }
            default:
                Log::Error("store: key \"" + key + "\" has an unknown type; left in the file");
                break;
        }
    }
    if (rc != SQLITE_DONE)
        err = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteStore::LoadReadOnly() {
    // A save in a folder we may not write to is still the player's progress: read it.
    std::error_code ec;
    if (!fs::exists(path_, ec))
        return;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        std::string err;
        if (LoadFrom(db, err) != SQLITE_OK)
            values_.clear();
    }
    if (db)
        sqlite3_close(db);
}

std::string SqliteStore::MoveAside() {
    std::string base = path_ + ".damaged-" + Timestamp();
    std::string aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n)
        aside = base + "-" + std::to_string(n);
    fs::rename(path_, aside, ec);
    if (ec)
        return "";
    // The journal files belong to the damaged file: they travel with it.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path_ + suffix, ec))
            fs::rename(path_ + suffix, aside + suffix, ec);
    }
    return aside;
}

void SqliteStore::SetInt(const std::string& key, int value) {
    dirty_.insert(key);
    MemoryStore::SetInt(key, value);
}

void SqliteStore::SetFloat(const std::string& key, float value) {
    dirty_.insert(key);
    MemoryStore::SetFloat(key, value);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    dirty_.insert(key);
    MemoryStore::SetString(key, value);
}

void SqliteStore::DeleteKey(const std::string& key) {
    dirty_.insert(key);
    MemoryStore::DeleteKey(key);
}

void SqliteStore::DeleteAll() {
    clearAll_ = true;
    dirty_.clear();
    MemoryStore::DeleteAll();
}

bool SqliteStore::Save() {
    if (batchDepth_ > 0)
        return true;  // the batch writes it
    if (!Flush())
        return false;
    ++saves_;
    return true;
}

bool SqliteStore::CommitBatch() {
    return MemoryStore::CommitBatch();
}

bool SqliteStore::Flush() {
    if (!db_) {
        Log::ErrorOnce("store: no save file open; progress is kept in memory only");
        return false;
    }
    if (dirty_.empty() && !clearAll_)
        return true;
    std::string err;
    auto fail = [&]() {
        if (err.empty())
            err = sqlite3_errmsg(db_);
        std::string ignored;
        Exec(db_, "ROLLBACK", ignored);
        Log::Error("store: saving to \"" + path_ + "\" failed (" + err +
                   "); will retry on the next save");
        return false;
    };
    if (Exec(db_, "BEGIN IMMEDIATE", err) != SQLITE_OK)
        return fail();
    if (clearAll_ && Exec(db_, "DELETE FROM kv", err) != SQLITE_OK)
        return fail();
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?, ?, ?)", -1,
                           &put, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?", -1, &del, nullptr) != SQLITE_OK) {
        sqlite3_finalize(put);
        sqlite3_finalize(del);
        return fail();
    }
    bool ok = true;
    for (const std::string& key : dirty_) {
        auto it = values_.find(key);
        sqlite3_stmt* st = it == values_.end() ? del : put;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        if (it != values_.end()) {
            const Value& v = it->second;
            if (auto* i = std::get_if<int>(&v)) {
                sqlite3_bind_int(st, 2, kInt);
                sqlite3_bind_int64(st, 3, *i);
            } else if (auto* f = std::get_if<float>(&v)) {
                sqlite3_bind_int(st, 2, kFloat);
                sqlite3_bind_double(st, 3, double(*f));
            } else {
                const std::string& s = std::get<std::string>(v);
                sqlite3_bind_int(st, 2, kString);
                sqlite3_bind_text(st, 3, s.data(), int(s.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(st) != SQLITE_DONE) {
            ok = false;
            break;
        }
    }
    if (!ok)
        err = sqlite3_errmsg(db_);
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (!ok)
        return fail();
    if (Exec(db_, "COMMIT", err) != SQLITE_OK)
        return fail();
    dirty_.clear();
    clearAll_ = false;
    return true;
}

}  // namespace ember
