// A store that keeps everything in memory: tests and runs without a save dir.
#pragma once

#include <map>
#include <variant>

#include "engine/store/KeyValueStore.h"

namespace ember {

// Holds typed values in one map guarded by a batch depth; SqliteStore builds on it, recording what
// changed before calling these setters and later writing rows from the same map.
class MemoryStore : public KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;
    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int def = 0) const override;
    float GetFloat(const std::string& key, float def = 0) const override;
    std::string GetString(const std::string& key, const std::string& def = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteKeysWithPrefix(const std::string& prefix) override;
    void DeleteAll() override;
    bool Save() override;
    void BeginBatch() override;
    bool CommitBatch() override;
    void LeaveSaveAsItIs(const std::string& why) override;
    int SaveCount() const { return saves_; }  // persisted saves (batches count once)
    int FailedSaves() const override { return failedSaves_; }

protected:
    // Sorted order matters: SqliteStore walks a prefix from lower_bound and stops at the first key
    // that doesn't match.
    std::map<std::string, Value> values_;
    // Above zero, SqliteStore::Save returns true without writing, and its destructor skips the
    // final flush.
    int batchDepth_ = 0;
    int saves_ = 0;
    // SqliteStore raises this once per failed flush outside a batch.
    int failedSaves_ = 0;
};

}  // namespace ember
