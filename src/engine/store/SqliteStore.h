// The key-value store in one SQLite file (WAL). A file that is damaged or not a
// database is logged and moved aside with its journals exactly as found (never
// overwritten, never opened for writing first); a save whose values still read whole
// (a damaged key index) keeps them in a fresh file, any other starts an empty store.
// A save that fails because the file went bad writes the game into a fresh file the
// same way. One copy of the game at a time holds the save (a lock file beside it);
// another copy, or a copy that cannot write there or cannot lock the save, reads it
// and keeps its progress in memory only.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/store/MemoryStore.h"

struct sqlite3;

namespace ember {

class SqliteStore : public MemoryStore {
public:
    // Opens or creates the file; on failure IsOpen() is false and values stay in memory.
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    bool IsOpen() const { return db_ != nullptr; }
    // Another copy of the game holds this save: this one reads it but never writes.
    bool IsHeldByAnotherCopy() const { return heldElsewhere_; }
    static std::string LockPath(const std::string& path) { return path + ".lock"; }
    const std::string& Path() const { return path_; }

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteKeysWithPrefix(const std::string& prefix) override;
    void DeleteAll() override;
    bool Save() override;
    bool SaveUnsynced() override;
    bool CommitBatch() override;
    void LeaveSaveAsItIs(const std::string& why) override;

private:
    enum class Lock { Taken, HeldElsewhere, Refused };
    bool Open();
    Lock TakeLock();
    // Whether the save as it lies is sound, read without writing a byte of it or of
    // its journals; when only its key index is damaged, rowsRead says its values
    // were read whole. An SQLite result code.
    int CheckAsFound(std::string& err, bool& rowsRead);
    int CheckFile(const std::string& name, int flags, std::string& err, bool& rowsRead);
    int OpenAndLoad(std::string& err, bool& loaded);  // an SQLite result code
    int LoadFrom(sqlite3* db, std::string& err);      // adds the rows to the values
    void LoadReadOnly();
    bool ReadOnlyFrom(const std::string& name, int flags, std::string& err);
    bool CopyWithJournals(const std::string& to, std::string& err) const;
    bool ReadThroughCopy(std::string& err);
    // The save and its journals under a free ".damaged-" name; empty when it could not be done.
    std::string MoveAside();
    // The damaged save goes aside and the game in memory is written into a fresh file:
    // first whole beside it, then put in its place, so a kill at any moment leaves a
    // whole game to start from.
    bool Mend();
    bool WriteFresh(std::string& err);
    bool PlaceMended();
    void ResumeMend();  // a mend that a kill cut short
    bool PutRows(sqlite3* db, const std::set<std::string>& keys, std::string& err) const;
    bool Flush();
    // Marks key to be written unless it already holds value.
    void Mark(const std::string& key, const Value& value);
    std::string path_;
    sqlite3* db_ = nullptr;
    int lockFd_ = -1;
    bool heldElsewhere_ = false;
    bool mendPending_ = false;  // the save is damaged and no fresh one is written yet
    std::set<std::string> dirty_;
    std::set<std::string> deletedPrefixes_;
    bool clearAll_ = false;
    std::string leftBecause_;  // why the file was let go, when it was
};

}  // namespace ember
