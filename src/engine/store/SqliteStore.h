// The key-value store in one SQLite file (WAL). A file that is damaged or not a
// database is logged, moved aside (never overwritten) and replaced by an empty store.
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
    const std::string& Path() const { return path_; }

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    bool Save() override;
    bool CommitBatch() override;

private:
    bool Open();
    int OpenAndLoad(std::string& err);            // an SQLite result code
    int LoadFrom(sqlite3* db, std::string& err);  // adds the rows to the values
    void LoadReadOnly();
    std::string MoveAside();  // the new name, or empty when it could not be moved
    bool Flush();
    std::string path_;
    sqlite3* db_ = nullptr;
    std::set<std::string> dirty_;
    bool clearAll_ = false;
};

}  // namespace ember
