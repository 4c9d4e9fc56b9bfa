// The persistent key-value store: int, float and string values by text key.
// Values live in memory; Save() persists what changed. Between BeginBatch() and
// CommitBatch() every Save() is held back and the whole batch is written as one
// transaction: after a crash the file holds all of it or none of it.
#pragma once

#include <string>

namespace ember {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int def = 0) const = 0;
    virtual float GetFloat(const std::string& key, float def = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& def = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Deletes every key that begins with prefix, also keys the store holds on disk
    // that this copy never read (a save written by another copy of the game).
    virtual void DeleteKeysWithPrefix(const std::string& prefix) = 0;
    virtual void DeleteAll() = 0;
    // Persists the changes; false (and a logged error) when the write failed.
    virtual bool Save() = 0;
    // Persists the changes so that a killed game keeps them, without waiting for the
    // device to make them safe from a power cut: the next Save() makes them safe
    // together with its own. For progress written many times a session.
    virtual bool SaveUnsynced() { return Save(); }
    // How many saves have not reached the disk since the store was made: the game
    // tells the player when this grows.
    virtual int FailedSaves() const = 0;

    virtual void BeginBatch() = 0;
    virtual bool CommitBatch() = 0;  // persists the batch as one transaction

    // Lets go of what is saved, for good: the file (where there is one) is left
    // exactly as it is and the store goes on empty, in memory only; a save to the
    // file then fails and says why once.
    // For a save this copy of the game cannot read (one written by a newer version).
    virtual void LeaveSaveAsItIs(const std::string& why) = 0;
};

// Opens a batch for its scope and commits it at the end.
class StoreBatch {
public:
    explicit StoreBatch(KeyValueStore& s) : store_(s) { store_.BeginBatch(); }
    ~StoreBatch() { store_.CommitBatch(); }
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

private:
    KeyValueStore& store_;
};

}  // namespace ember
