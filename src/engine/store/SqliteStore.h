// The key-value store in one SQLite file (WAL). A file that is damaged or not a
// database is logged, moved aside (never overwritten) and replaced by an empty store.
// One copy of the game at a time holds the save (a lock file beside it); another
// copy, or a copy that cannot write there, reads the save and keeps its progress in
// memory only.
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
    bool Open();
    bool TakeLock();                                  // false when another copy holds the save
    int OpenAndLoad(std::string& err, bool& loaded);  // an SQLite result code
    int LoadFrom(sqlite3* db, std::string& err);      // adds the rows to the values
    void LoadReadOnly();
    bool ReadOnlyFrom(const std::string& name, int flags, std::string& err);
    bool ReadThroughCopy(std::string& err);
    std::string MoveAside();  // the new name, or empty when it could not be moved
    bool Flush();
    // Marks key to be written unless it already holds value.
    void Mark(const std::string& key, const Value& value);
    std::string path_;
    sqlite3* db_ = nullptr;
    int lockFd_ = -1;
    bool heldElsewhere_ = false;
    std::set<std::string> dirty_;
    std::set<std::string> deletedPrefixes_;
    bool clearAll_ = false;
    std::string leftBecause_;  // why the file was let go, when it was
};

}  // namespace ember
