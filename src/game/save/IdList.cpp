// Id lists under one key (see IdList.h).
#include "game/save/IdList.h"

#include <algorithm>
#include <charconv>

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

namespace emberdeck {

// Turns comma-joined ids into a vector and back, and keeps the joined text in step as ids are
// added. Load runs the stored text through Parse, which drops damaged and repeated pieces, then
// rebuilds the text with Join; Append only extends that text. Load has to come before Append,
// because Append writes the whole list held in memory over the key.
std::vector<int> IdList::Parse(const std::string& text, const std::string& key) {
    std::vector<int> out;
    if (text.empty())
        return out;
    size_t start = 0;
    // The bound is <= so that a trailing comma still yields a last, empty piece: for "7," start
    // reaches 2, the size, and that piece is logged and dropped.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        const char* b = text.data() + start;
        const char* e = text.data() + end;
        int id = 0;
        auto [p, ec] = std::from_chars(b, e, id);
        // from_chars fails on a piece without digits and on an id too big for int; p != e catches
        // a tail, as in "12x", where parsing stops after 12.
        if (ec != std::errc() || p != e || b == e) {
            ember::Log::Error(key + ": 异常 id \"" + std::string(b, e) +
                              "\" dropped from the list");
        } else if (std::find(out.begin(), out.end(), id) == out.end()) {
            out.push_back(id);
        }
        start = end + 1;
    }
    return out;
}

std::string IdList::Join(const std::vector<int>& ids) {
    std::string s;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i)
            s += ',';
        s += std::to_string(ids[i]);
    }
    return s;
}

void IdList::Load(const ember::KeyValueStore& store, const std::string& key) {
    std::string stored = store.GetString(key);
    ids = Parse(stored, key);
    // A clean list keeps its text as stored; a damaged one is mended on the next write.
    text = Join(ids);
}

bool IdList::Append(ember::KeyValueStore& store, const std::string& key, int id) {
    if (Contains(id))
        return false;
    ids.push_back(id);
    text = text.empty() ? std::to_string(id) : text + "," + std::to_string(id);
    store.SetString(key, text);
    return true;
}

bool IdList::Contains(int id) const {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void IdList::ClearMemory() {
    ids.clear();
    text.clear();
}

}  // namespace emberdeck
