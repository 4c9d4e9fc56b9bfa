// A list of ids kept under one key as decimal ids joined by "," in the order they
// were added, each at most once ("101,102,105"); the absent key is the empty list.
// The list is mirrored in memory with the text last written, so adding an id
// writes the old text plus ",id" without rebuilding it.
#pragma once

#include <string>
#include <vector>

namespace ember {
class KeyValueStore;
}

namespace emberdeck {

class IdList {
public:
    // Replaces what is held with the list stored under key. A piece that is no
    // integer is logged and dropped, a repeated id kept once.
    void Load(const ember::KeyValueStore& store, const std::string& key);
    // Appends a new id and writes the list under key; the caller says when the
    // store is saved. False (nothing written) when the id is already in the list.
    bool Append(ember::KeyValueStore& store, const std::string& key, int id);
    bool Contains(int id) const;
    void ClearMemory();

    static std::vector<int> Parse(const std::string& text, const std::string& key);
    static std::string Join(const std::vector<int>& ids);

    std::vector<int> ids;
    std::string text;
};

}  // namespace emberdeck
