// A table's container: records by id that also keep the order in which they were
// added (the table file's order), because several rules walk a whole table and
// take the first record that matches. Records are shared: a card that took one
// keeps it alive across a reload.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace emberdeck {

template <class T>
class CfgDic {
public:
    using Ptr = std::shared_ptr<const T>;
    using Entry = std::pair<int, Ptr>;

    // The record with that id, or none.
    Ptr Find(int id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : entries_[it->second].second;
    }
    bool ContainsKey(int id) const { return index_.count(id) != 0; }
    // Adds at the end; false (and nothing added) when the id is already there.
    bool Add(int id, Ptr record) {
        if (!index_.emplace(id, entries_.size()).second)
            return false;
        entries_.emplace_back(id, std::move(record));
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // (id, record) pairs in table order.
    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    const Entry& at(size_t index) const { return entries_.at(index); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<int, size_t> index_;
};

}  // namespace emberdeck
