// The key-value store in one SQLite file:
//   kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)
// type 0 int (INTEGER), 1 float (REAL), 2 string (TEXT), so `sqlite3` shows saves as
// they are. WAL journal with full sync: a commit survives a killed process whole.
#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>

#include "engine/log/Log.h"
#include "engine/store/BrowserSaves.h"
#include "engine/store/TempFolder.h"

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

const char* KindName(fs::file_type t) {
    switch (t) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a fifo";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device";
        default:
            return "not a file";
    }
}

// "file:" URI of a path with immutable=1: SQLite then reads the file as it lies,
// with no lock and no journal index.
std::string ImmutableUri(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-') {
            uri += char(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

// Whether the file has a kv table we can read; anything else named kv (a view, an
// index) or a kv of another shape is not our save.
int KvShape(sqlite3* db, bool& hasKv, std::string& err) {
    hasKv = false;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE lower(name) = 'kv'", -1,
                                &st, nullptr);
    if (rc != SQLITE_OK) {
        err = sqlite3_errmsg(db);
        return rc;
    }
    bool other = false;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        if (t && std::string(reinterpret_cast<const char*>(t)) == "table")
            hasKv = true;
        else
            other = true;
    }
    if (rc != SQLITE_DONE)
        err = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        return rc;
    if (other || hasKv) {
        if (other) {
            err = "\"kv\" is not a table";
            return SQLITE_NOTADB;
        }
        // The columns the game reads and writes, checked without reading rows.
        rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv LIMIT 0", -1, &st, nullptr);
        if (rc != SQLITE_OK) {
            err = std::string("\"kv\" has another shape: ") + sqlite3_errmsg(db);
            return (rc & 0xff) == SQLITE_ERROR ? SQLITE_NOTADB : rc;
        }
        sqlite3_finalize(st);
    }
    return SQLITE_OK;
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

// The first line a check pragma answers ("ok" for a sound file).
int Verdict(sqlite3* db, const char* pragma, std::string& verdict, std::string& err) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, pragma, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW && sqlite3_column_text(st, 0))
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    if (rc != SQLITE_ROW)
        err = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (rc == SQLITE_ROW)
        return SQLITE_OK;
    return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
}

// Closes a connection without folding its journal into the file: a file we are
// about to keep aside must stay as it lies.
void CloseUnfolded(sqlite3* db) {
    if (!db)
        return;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
}

// The files SQLite keeps beside a database; they belong to it and travel with it.
constexpr const char* kJournals[] = {"-wal", "-shm", "-journal"};
constexpr std::uintmax_t kSmallestPage = 512;

// Whether anything lies under the name (a dangling link too).
bool Lies(const std::string& name) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(name, ec));
}

bool HasContent(const std::string& file) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    return !ec && size > 0;
}

void RemoveWithJournals(const std::string& file) {
    std::error_code ec;
    fs::remove(file, ec);
    for (const char* suffix : kJournals)
        fs::remove(file + suffix, ec);
}

// A name beside base that neither a file nor its journal has yet.
std::string FreeName(const std::string& base) {
    std::string name = base;
    for (int n = 2; Lies(name) || Lies(name + "-wal"); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}
}  // namespace

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
    if (!Open())
        db_ = nullptr;
}

SqliteStore::~SqliteStore() {
    // Like quitting the game: what was set is kept, unless a batch is half done.
    if ((db_ || mendPending_) && batchDepth_ == 0 &&
        (!dirty_.empty() || clearAll_ || !deletedPrefixes_.empty()))
        Flush();
    if (db_)
        sqlite3_close(db_);
    if (lockFd_ >= 0)
        ::close(lockFd_);  // lets the next copy of the game have the save
}

SqliteStore::Lock SqliteStore::TakeLock() {
    const std::string lock = LockPath(path_);
    std::error_code ec;
    // A folder, a fifo or a device where the lock belongs cannot be locked: it is
    // moved aside (never opened, a fifo would hang) and a plain lock file made.
    fs::file_status kind = fs::status(lock, ec);
    if (fs::exists(kind) && !fs::is_regular_file(kind)) {
        const std::string aside = FreeName(lock + ".moved-" + Timestamp());
        fs::rename(lock, aside, ec);
        if (ec) {
            Log::Error("store: \"" + lock + "\" is " + KindName(kind.type()) +
                       ", not a lock file, and cannot be moved aside (" + ec.message() +
                       "); this copy reads the save but keeps its progress in memory only");
            return Lock::Refused;
        }
        Log::Error("store: \"" + lock + "\" was " + KindName(kind.type()) +
                   ", not a lock file; moved it aside as \"" + aside + "\"");
    }
    // Non-blocking and close-on-exec: a fifo made there meanwhile must not hang the
    // start, and a program the game starts must not keep the save held.
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0)
        fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return Lock::Taken;  // a folder we cannot write to: nothing is written there anyway
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // Something else took the lock's place after we looked: two copies could
        // write at once, so this one writes nothing.
        ::close(fd);
        Log::Error("store: \"" + lock +
                   "\" is not a regular file; this copy reads the save but keeps its progress "
                   "in memory only");
        return Lock::Refused;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            ::close(fd);
            return Lock::Taken;  // no locks on this file system: play as before
        }
        char buf[32] = {};
        ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        std::string holder = n > 0 ? std::string(buf, size_t(n)) : std::string();
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' '))
            holder.pop_back();
        ::close(fd);
        Log::Error("store: another copy of the game" +
                   (holder.empty() ? std::string() : " (process " + holder + ")") +
                   " is using the save \"" + path_ +
                   "\"; this copy reads it but keeps its progress in memory only");
        return Lock::HeldElsewhere;
    }
    // The holder's process id, for the message another copy shows.
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::pwrite(fd, pid.data(), pid.size(), 0) == ssize_t(pid.size()))
        (void)!::ftruncate(fd, off_t(pid.size()));
    lockFd_ = fd;
    return Lock::Taken;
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
    switch (TakeLock()) {
        case Lock::Taken:
            break;
        case Lock::HeldElsewhere:
            heldElsewhere_ = true;
            LoadReadOnly();
            return false;
        case Lock::Refused:
            LoadReadOnly();
            return false;
    }
    ResumeMend();
    std::string err;
    bool loaded = false;
    int code = SQLITE_OK;
    const bool hadWal = fs::exists(path_ + "-wal", ec);
    const bool hadShm = fs::exists(path_ + "-shm", ec);
    fs::file_status status = fs::status(path_, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // A fifo would block the open for good, a folder is no save: neither is opened.
        err = std::string("not a regular file (") + KindName(status.type()) + ")";
        code = SQLITE_NOTADB;
    } else {
        bool rowsRead = false;
        code = CheckAsFound(err, rowsRead);
        if (code != SQLITE_OK && IsDamage(code) && rowsRead) {
            Log::Error("store: save file \"" + path_ + "\" is damaged (" + err +
                       "), but every value in it was read");
            return Mend();
        }
        if (code == SQLITE_OK)
            code = OpenAndLoad(err, loaded);
    }

    if (code == SQLITE_OK)
        return true;
    if (IsDamage(code)) {
        Log::Error("store: save file \"" + path_ + "\" is damaged or not a database (" + err + ")");
        std::string aside = MoveAside();
        if (aside.empty()) {
            Log::Error("store: could not move \"" + path_ +
                       "\" aside; it is left untouched and progress is kept in memory only");
            values_.clear();
            return false;
        }
        Log::Error("store: kept the damaged file as \"" + aside + "\" and started an empty save");
        values_.clear();
        err.clear();
        code = OpenAndLoad(err, loaded);
        if (code == SQLITE_OK)
            return true;
        Log::Error("store: cannot open save file \"" + path_ + "\" (" + err +
                   "); progress is kept in memory only");
        return false;
    }
    Log::Error("store: cannot open save file \"" + path_ + "\" for writing (" + err +
               "); progress is kept in memory only");
    // Journal files the failed open made (a full disk leaves them empty) go again.
    if (!hadWal && fs::file_size(path_ + "-wal", ec) == 0 && !ec) {
        fs::remove(path_ + "-wal", ec);
        if (!hadShm)
            fs::remove(path_ + "-shm", ec);
    }
    // The rows may have been read before a write failed (a full disk): they stand.
    if (!loaded)
        LoadReadOnly();
    return false;
}

int SqliteStore::CheckAsFound(std::string& err, bool& rowsRead) {
    rowsRead = false;
    const bool journal = HasContent(path_ + "-wal") || HasContent(path_ + "-journal");
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path_, ec);
    // SQLite deletes a journal it finds beside a file too short to hold a page, or
    // beside none: the journal may be all that is left of the game, so it is kept.
    if (journal && (ec || size < kSmallestPage)) {
        err = ec ? "a journal lies there without its save file"
                 : "the file is empty but a journal lies beside it";
        return SQLITE_NOTADB;
    }
    if (ec)
        return SQLITE_OK;  // a new save
    // Without a journal beside it the file alone is the save: read it as immutable,
    // which takes no lock and writes nothing, not even a journal index.
    if (!journal)
        return CheckFile(ImmutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, err,
                         rowsRead);
    // Reading a save with its journal folds the journal in and rewrites its index:
    // that is done on a copy, and the files themselves stay as found.
    const TempFolder folder("emberdeck-check");
    if (folder.Path().empty()) {
        err = "no temporary folder to check it in";
        return SQLITE_CANTOPEN;
    }
    const std::string copy = folder.File("emberdeck.db");
    if (!CopyWithJournals(copy, err))
        return SQLITE_CANTOPEN;
    return CheckFile(copy, SQLITE_OPEN_READWRITE, err, rowsRead);
}

int SqliteStore::CheckFile(const std::string& name, int flags, std::string& err, bool& rowsRead) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        err = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        CloseUnfolded(db);
        return rc;
    }
    sqlite3_extended_result_codes(db, 1);
    // integrity_check reads every page and every index entry, so damage deep inside
    // the file shows now, not at the first save of a game.
    std::string verdict;
    rc = Verdict(db, "PRAGMA integrity_check", verdict, err);
    if (rc == SQLITE_OK && verdict != "ok") {
        err = "integrity check: " + verdict;
        // The tables themselves may still be sound (a flipped byte in the key index):
        // then every value reads whole and the game keeps them.
        std::string quick, ignored;
        bool hasKv = false;
        rowsRead = Verdict(db, "PRAGMA quick_check", quick, ignored) == SQLITE_OK &&
                   quick == "ok" && KvShape(db, hasKv, ignored) == SQLITE_OK && hasKv &&
                   LoadFrom(db, ignored) == SQLITE_OK;
        rc = SQLITE_CORRUPT;
    } else if (rc == SQLITE_OK) {
        bool hasKv = false;
        rc = KvShape(db, hasKv, err);
    }
    CloseUnfolded(db);
    return rc;
}

int SqliteStore::OpenAndLoad(std::string& err, bool& loaded) {
    sqlite3* db = nullptr;
    loaded = false;
    int rc =
        sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        if (err.empty())
            err = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        CloseUnfolded(db);
        return code == SQLITE_OK ? SQLITE_ERROR : code;
    };
    if (rc != SQLITE_OK)
        return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // Everything is read before anything is written: a file that is not our save
    // must be moved aside exactly as it was found.
    bool hasKv = false;
    if ((rc = KvShape(db, hasKv, err)) != SQLITE_OK)
        return fail(rc);
    if (hasKv && (rc = LoadFrom(db, err)) != SQLITE_OK)
        return fail(rc);
    loaded = true;
    if (sqlite3_db_readonly(db, "main") == 1) {
        // SQLite fell back to reading a file we may not write: the rows stand, no save can.
        err = "the file is read-only";
        return fail(SQLITE_READONLY);
    }
    if ((rc = Exec(db, "PRAGMA journal_mode=WAL", err)) != SQLITE_OK)
        return fail(rc);
    if ((rc = Exec(db, "PRAGMA synchronous=FULL", err)) != SQLITE_OK)
        return fail(rc);
#ifdef __EMSCRIPTEN__
    // The browser copies every changed file of the save folder into its own storage
    // after each commit. Left to SQLite's defaults the journal grows to megabytes
    // before it is folded in; kept small, each copy is about the size of the save.
    if ((rc = Exec(db, "PRAGMA wal_autocheckpoint=16", err)) != SQLITE_OK ||
        (rc = Exec(db, "PRAGMA journal_size_limit=65536", err)) != SQLITE_OK)
        return fail(rc);
#endif
    rc = Exec(db,
              "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)",
              err);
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
    std::map<std::string, Value> rows;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        if (!k)
            continue;
        std::string key(reinterpret_cast<const char*>(k), size_t(sqlite3_column_bytes(st, 0)));
        switch (sqlite3_column_int(st, 1)) {
            case kInt: {
                // A number beyond what the game holds is read as the nearest it can hold:
                // dropping it would lose the key, and with "GameDays" the whole saved game.
                sqlite3_int64 v = sqlite3_column_int64(st, 2);
                constexpr sqlite3_int64 lo = std::numeric_limits<int>::min();
                constexpr sqlite3_int64 hi = std::numeric_limits<int>::max();
                if (v < lo || v > hi) {
                    Log::Error("store: value " + std::to_string(v) + " of \"" + key +
                               "\" is out of range; read as " + std::to_string(v < lo ? lo : hi));
                    v = v < lo ? lo : hi;
                }
                rows[key] = int(v);
                break;
            }
            case kFloat:
                rows[key] = float(sqlite3_column_double(st, 2));
                break;
            case kString: {
                const unsigned char* t = sqlite3_column_text(st, 2);
                rows[key] = std::string(t ? reinterpret_cast<const char*>(t) : "",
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
    if (rc != SQLITE_DONE)
        return rc;
    for (auto& [key, value] : rows)
        values_[key] = std::move(value);
    return SQLITE_OK;
}

bool SqliteStore::ReadOnlyFrom(const std::string& name, int flags, std::string& err) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        bool hasKv = false;
        rc = KvShape(db, hasKv, err);
        if (rc == SQLITE_OK && hasKv)
            rc = LoadFrom(db, err);
    }
    if (rc != SQLITE_OK && err.empty())
        err = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (db)
        sqlite3_close(db);
    return rc == SQLITE_OK;
}

bool SqliteStore::CopyWithJournals(const std::string& to, std::string& err) const {
    std::error_code ec;
    fs::copy_file(path_, to, ec);
    for (const char* suffix : {"-wal", "-journal"}) {
        if (!ec && fs::exists(path_ + suffix, ec))
            fs::copy_file(path_ + suffix, to + suffix, ec);
    }
    if (ec)
        err =
            "copying it to \"" + fs::path(to).parent_path().string() + "\" failed: " + ec.message();
    return !ec;
}

bool SqliteStore::ReadThroughCopy(std::string& err) {
    // The save and its journal, copied where we may write, are read there instead.
    const TempFolder folder("emberdeck-read");
    if (folder.Path().empty()) {
        err = "no temporary folder to copy it to";
        return false;
    }
    const std::string copy = folder.File("emberdeck.db");
    return CopyWithJournals(copy, err) && ReadOnlyFrom(copy, SQLITE_OPEN_READWRITE, err);
}

void SqliteStore::LoadReadOnly() {
    // A save in a folder we may not write to, on a full disk or held by another
    // copy is still the player's progress: read it without writing a byte there.
    std::error_code ec;
    fs::file_status status = fs::status(path_, ec);
    if (!fs::exists(status))
        return;
    if (!fs::is_regular_file(status)) {
        Log::Error("store: save file \"" + path_ + "\" is not a regular file (" +
                   KindName(status.type()) + "); it is not read");
        return;
    }
    const bool hasWal = HasContent(path_ + "-wal");
    const std::uintmax_t size = fs::file_size(path_, ec);
    std::string err;
    // Without a journal to fold in, the file alone is the whole save: read it as
    // immutable, which needs no lock and no journal index beside it.
    if (!hasWal && ReadOnlyFrom(ImmutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, err))
        return;
    err.clear();
    // Even a read-only look deletes the journal beside a file too short for a page.
    if ((!hasWal || (!ec && size >= kSmallestPage)) &&
        ReadOnlyFrom(path_, SQLITE_OPEN_READONLY, err))
        return;
    std::string first = err;
    err.clear();
    if (hasWal && ReadThroughCopy(err))
        return;
    if (hasWal) {
        // Last resort: the file without its journal, that is the save as it was at
        // the last checkpoint.
        std::string last;
        if (ReadOnlyFrom(ImmutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, last)) {
            Log::Error("store: read \"" + path_ + "\" without its journal (" + first + "; " + err +
                       "); the latest moments of play may be missing");
            return;
        }
    }
    values_.clear();
    Log::Error("store: could not read the save \"" + path_ + "\" (" + first +
               (err.empty() ? "" : "; " + err) + "); it is left as it is");
}

std::string SqliteStore::MoveAside() {
    const std::string aside = FreeName(path_ + ".damaged-" + Timestamp());
    std::error_code ec;
    // The journal files belong to the damaged file: they travel with it, renamed as
    // they are, and none is left to be read into the fresh save that takes its place.
    if (Lies(path_))
        fs::rename(path_, aside, ec);
    for (const char* suffix : kJournals) {
        if (!ec && Lies(path_ + suffix))
            fs::rename(path_ + suffix, aside + suffix, ec);
    }
    return ec ? "" : aside;
}

bool SqliteStore::Mend() {
    // Nothing more is read from or written to the damaged file, and closing it must
    // not fold its journal in.
    CloseUnfolded(db_);
    db_ = nullptr;
    mendPending_ = true;
    std::string err;
    if (!WriteFresh(err) || !PlaceMended()) {
        Log::Error("store: could not write the game into a fresh save beside \"" + path_ + "\"" +
                   (err.empty() ? std::string() : " (" + err + ")") +
                   "; progress is kept in memory only; will retry on the next save");
        return false;
    }
    bool loaded = false;
    if (OpenAndLoad(err, loaded) != SQLITE_OK) {
        Log::Error("store: cannot open the fresh save \"" + path_ + "\" (" + err +
                   "); progress is kept in memory only; will retry on the next save");
        return false;
    }
    mendPending_ = false;
    dirty_.clear();
    deletedPrefixes_.clear();
    clearAll_ = false;
    WriteSavesToBrowser();
    Log::Error("store: wrote the game into a fresh save \"" + path_ + "\"");
    return true;
}

bool SqliteStore::WriteFresh(std::string& err) {
    // Written under one name and renamed when whole: a kill half way leaves only a
    // file the next start throws away.
    const std::string part = path_ + ".mending";
    RemoveWithJournals(part);
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(part.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::set<std::string> keys;
    for (const auto& entry : values_)
        keys.insert(entry.first);
    bool ok = rc == SQLITE_OK;
    if (ok) {
        sqlite3_extended_result_codes(db, 1);
        ok = Exec(db, "PRAGMA synchronous=FULL", err) == SQLITE_OK &&
             Exec(db, "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)", err) ==
                 SQLITE_OK &&
             Exec(db, "BEGIN IMMEDIATE", err) == SQLITE_OK && PutRows(db, keys, err) &&
             Exec(db, "COMMIT", err) == SQLITE_OK;
    } else {
        err = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
    sqlite3_close(db);
    std::error_code ec;
    if (ok)
        fs::rename(part, path_ + ".mended", ec);
    if (ok && ec)
        err = ec.message();
    if (!ok || ec) {
        RemoveWithJournals(part);
        return false;
    }
    return true;
}

bool SqliteStore::PlaceMended() {
    bool damagedThere = Lies(path_);
    for (const char* suffix : kJournals)
        damagedThere = damagedThere || Lies(path_ + suffix);
    if (damagedThere) {
        const std::string aside = MoveAside();
        if (aside.empty()) {
            Log::Error("store: could not move the damaged \"" + path_ + "\" aside");
            return false;
        }
        Log::Error("store: kept the damaged file as \"" + aside + "\"");
    }
    std::error_code ec;
    fs::rename(path_ + ".mended", path_, ec);
    if (ec)
        Log::Error("store: cannot put the fresh save in place of \"" + path_ + "\" (" +
                   ec.message() + ")");
    return !ec;
}

void SqliteStore::ResumeMend() {
    RemoveWithJournals(path_ + ".mending");
    if (!Lies(path_ + ".mended"))
        return;
    // The game was written whole before the damaged save could go aside: finish that.
    Log::Error("store: finishing the fresh save of the last run for \"" + path_ + "\"");
    PlaceMended();
}

void SqliteStore::Mark(const std::string& key, const Value& value) {
    // A value set to what the file already holds costs no commit.
    auto it = values_.find(key);
    if (it == values_.end() || it->second != value)
        dirty_.insert(key);
}

void SqliteStore::SetInt(const std::string& key, int value) {
    Mark(key, value);
    MemoryStore::SetInt(key, value);
}

void SqliteStore::SetFloat(const std::string& key, float value) {
    Mark(key, value);
    MemoryStore::SetFloat(key, value);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    Mark(key, value);
    MemoryStore::SetString(key, value);
}

void SqliteStore::DeleteKey(const std::string& key) {
    dirty_.insert(key);
    MemoryStore::DeleteKey(key);
}

void SqliteStore::DeleteKeysWithPrefix(const std::string& prefix) {
    for (auto it = values_.lower_bound(prefix);
         it != values_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        dirty_.insert(it->first);
    deletedPrefixes_.insert(prefix);
    MemoryStore::DeleteKeysWithPrefix(prefix);
}

void SqliteStore::DeleteAll() {
    clearAll_ = true;
    dirty_.clear();
    deletedPrefixes_.clear();
    MemoryStore::DeleteAll();
}

bool SqliteStore::Save() {
    if (batchDepth_ > 0)
        return true;  // the batch writes it
    if (!Flush()) {
        ++failedSaves_;
        return false;
    }
    ++saves_;
    return true;
}

bool SqliteStore::SaveUnsynced() {
    if (batchDepth_ > 0 || !db_)
        return Save();
    // In WAL mode a commit without the sync is in the journal file, whatever
    // happens to the game; the next synced commit carries it to the device.
    std::string err;
    if (Exec(db_, "PRAGMA synchronous=NORMAL", err) != SQLITE_OK)
        Log::Error("store: " + err + "; saving with a full sync");
    const bool ok = Save();
    if (db_ && Exec(db_, "PRAGMA synchronous=FULL", err) != SQLITE_OK)
        Log::Error("store: " + err + "; later saves may not wait for the device");
    return ok;
}

bool SqliteStore::CommitBatch() {
    return MemoryStore::CommitBatch();
}

void SqliteStore::LeaveSaveAsItIs(const std::string& why) {
    CloseUnfolded(db_);  // closing must not fold the journal into a file left as it is
    db_ = nullptr;
    mendPending_ = false;
    dirty_.clear();
    deletedPrefixes_.clear();
    clearAll_ = false;
    values_.clear();
    leftBecause_ = why;
    Log::Error("store: \"" + path_ + "\" is left as it is (" + why +
               "); progress is kept in memory only");
}

bool SqliteStore::PutRows(sqlite3* db, const std::set<std::string>& keys, std::string& err) const {
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?, ?, ?)", -1,
                           &put, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "DELETE FROM kv WHERE key = ?", -1, &del, nullptr) != SQLITE_OK) {
        err = sqlite3_errmsg(db);
        sqlite3_finalize(put);
        sqlite3_finalize(del);
        return false;
    }
    bool ok = true;
    for (const std::string& key : keys) {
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
        err = sqlite3_errmsg(db);
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    return ok;
}

bool SqliteStore::Flush() {
    if (!db_ && mendPending_)
        return Mend();
    if (!db_) {
        if (!leftBecause_.empty())
            Log::ErrorOnce("store: \"" + path_ + "\" is not written (" + leftBecause_ +
                           "); progress is kept in memory only");
        else
            Log::ErrorOnce("store: no save file open; progress is kept in memory only");
        return false;
    }
    if (dirty_.empty() && !clearAll_ && deletedPrefixes_.empty())
        return true;
    std::string err;
    auto fail = [&]() {
        const int code = sqlite3_extended_errcode(db_);
        if (err.empty())
            err = sqlite3_errmsg(db_);
        std::string ignored;
        Exec(db_, "ROLLBACK", ignored);
        if (IsDamage(code)) {
            // No save can ever go into this file again: the game goes into a fresh one.
            Log::Error("store: saving to \"" + path_ + "\" failed, the file is damaged (" + err +
                       ")");
            return Mend();
        }
        Log::Error("store: saving to \"" + path_ + "\" failed (" + err +
                   "); will retry on the next save");
        return false;
    };
    if (Exec(db_, "BEGIN IMMEDIATE", err) != SQLITE_OK)
        return fail();
    if (clearAll_ && Exec(db_, "DELETE FROM kv", err) != SQLITE_OK)
        return fail();
    // Prefixes go first: every key set since is in dirty_ and written after them.
    if (!deletedPrefixes_.empty()) {
        sqlite3_stmt* drop = nullptr;
        if (sqlite3_prepare_v2(db_,
                               "DELETE FROM kv WHERE substr(CAST(key AS BLOB), 1, ?2) = "
                               "CAST(?1 AS BLOB)",
                               -1, &drop, nullptr) != SQLITE_OK)
            return fail();
        bool dropped = true;
        for (const std::string& prefix : deletedPrefixes_) {
            sqlite3_reset(drop);
            sqlite3_bind_text(drop, 1, prefix.data(), int(prefix.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(drop, 2, int(prefix.size()));
            if (sqlite3_step(drop) != SQLITE_DONE) {
                dropped = false;
                break;
            }
        }
        if (!dropped)
            err = sqlite3_errmsg(db_);
        sqlite3_finalize(drop);
        if (!dropped)
            return fail();
    }
    if (!PutRows(db_, dirty_, err))
        return fail();
    if (Exec(db_, "COMMIT", err) != SQLITE_OK)
        return fail();
    WriteSavesToBrowser();
    dirty_.clear();
    deletedPrefixes_.clear();
    clearAll_ = false;
    return true;
}

}  // namespace ember
