// The in-memory store. Numbers read across int and float; a string never reads as a number.
#include "engine/store/MemoryStore.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"

namespace ember {

// Keeps typed values in a sorted map, in memory only. Setters take effect at once, even inside a
// batch, and replace the type along with the value; getters return the default when the key is
// absent or its type does not convert. Save just counts, and an open batch leaves that to the
// outermost CommitBatch.
bool MemoryStore::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

int MemoryStore::GetInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return def;
    if (auto* i = std::get_if<int>(&it->second))
        return *i;
    if (auto* f = std::get_if<float>(&it->second)) {
        if (!std::isfinite(*f) || std::fabs(*f) > float(std::numeric_limits<int>::max()))
            return def;
        // The fraction is dropped toward zero: 2.9 reads as 2, -2.9 as -2.
        return int(*f);
    }
    return def;
}

float MemoryStore::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return def;
    if (auto* f = std::get_if<float>(&it->second))
        return *f;
    // Large values lose precision: 16777217 reads as 16777216.
    if (auto* i = std::get_if<int>(&it->second))
        return float(*i);
    return def;
}

std::string MemoryStore::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return def;
    if (auto* s = std::get_if<std::string>(&it->second))
        return *s;
    return def;
}

void MemoryStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
}
void MemoryStore::SetFloat(const std::string& key, float value) {
    values_[key] = value;
}
void MemoryStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}
void MemoryStore::DeleteKey(const std::string& key) {
    values_.erase(key);
}
void MemoryStore::DeleteKeysWithPrefix(const std::string& prefix) {
    // Keys sharing a prefix lie side by side in the sorted map, so the walk can stop at the first
    // one without it.
    auto it = values_.lower_bound(prefix);
    while (it != values_.end() && it->first.compare(0, prefix.size(), prefix) == 0)
        it = values_.erase(it);
}
void MemoryStore::DeleteAll() {
    values_.clear();
}

// Nothing of it is on disk: letting go is starting empty.
void MemoryStore::LeaveSaveAsItIs(const std::string&) {
    values_.clear();
}

bool MemoryStore::Save() {
    if (batchDepth_ > 0)
        return true;  // the batch writes it
    ++saves_;
    return true;
}

void MemoryStore::BeginBatch() {
    ++batchDepth_;
}

bool MemoryStore::CommitBatch() {
    // An unpaired commit still saves, and the depth stays at zero.
    if (batchDepth_ == 0) {
        Log::Error("store: CommitBatch without BeginBatch");
        return Save();
    }
    // Lowered before Save, which would otherwise see an open batch and not count. With two nested
    // batches the first commit leaves 1, the second reaches 0 and saves.
    if (--batchDepth_ > 0)
        return true;  // the outermost batch commits
    return Save();
}

}  // namespace ember
