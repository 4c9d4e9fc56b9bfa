// The saved stacks (see LD_Card.h).
#include "game/save/LD_Card.h"

#include <charconv>
#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/save/LocalKeys.h"
#include "game/save/SaveStore.h"

namespace emberdeck {

namespace {

// Only a dead person card (id 0) remembers who it was; every other card stores
// the plain person (id 1000).
constexpr int kDiePersonCardId = 0;
constexpr int kNotDeadPersonId = 1000;

void AppendFixed3(std::string& out, float v) {
    std::string text = ember::Fixed3(v);
    std::string_view s(text);
    if (s == "-0.000")
        s = "0.000";  // a card resting a hair left of zero is at zero
    out += s;
}

// The whole piece must be a number: "12" passes, "" and "12x" fail. After "12x" out already holds
// 12, so callers must go by the result.
bool ParseInt(std::string_view s, int& out) {
    if (s.empty())
        return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseFloat(std::string_view s, float& out) {
    if (s.empty())
        return false;
    auto [p, ec] = ember::FromChars(s.data(), s.data() + s.size(), out);
    // Infinity and NaN are refused here just as StackText refuses to write them.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Takes exactly three numbers. The last piece runs to the end of the text, so "1,2,3,4" fails on
// "3,4". out is set only once all three have parsed.
bool ParsePos(std::string_view s, ember::Vec3& out) {
    float v[3];
    for (int i = 0; i < 3; ++i) {
        size_t comma = i < 2 ? s.find(',') : s.size();
        if (comma == std::string_view::npos || !ParseFloat(s.substr(0, comma), v[i]))
            return false;
        s = i < 2 ? s.substr(comma + 1) : std::string_view();
    }
    out = {v[0], v[1], v[2]};
    return true;
}

std::string Shorten(std::string_view s, size_t max = 60) {
    return s.size() <= max ? std::string(s) : std::string(s.substr(0, max)) + "...";
}

// Reads one card's items; the item names are the template's, anything else a
// later build may have added is passed over.
bool ParseCard(std::string_view piece, CardData& card, std::string* error) {
    bool hasId = false;
    while (true) {
        // For the last item semi is npos, and substr(0, npos) then takes all that remains.
        size_t semi = piece.find(LD_Card::itemSpaceChar);
        std::string_view item = piece.substr(0, semi);
        size_t colon = item.find(':');
        // An empty item also ends up here, so a card text with a trailing ";" is refused.
        if (colon == std::string_view::npos) {
            *error = "item without a colon \"" + Shorten(item) + "\"";
            return false;
        }
        std::string_view name = item.substr(0, colon), value = item.substr(colon + 1);
        // Stays true for an unknown name, which is how such items get passed over.
        bool ok = true;
        if (name == "id") {
            ok = ParseInt(value, card.id);
            hasId = ok;
        } else if (name == "pos") {
            ok = ParsePos(value, card.pos);
        } else if (name == "blood") {
            ok = ParseInt(value, card.blood);
        } else if (name == "provideFood") {
            ok = ParseInt(value, card.provideFood);
        } else if (name == "diePersonId") {
            ok = ParseInt(value, card.diePersonId);
        } else if (name == "lowMadeCfgId") {
            ok = ParseInt(value, card.lowMadeCfgId);
        } else if (name == "lowRemainAmount") {
            ok = ParseInt(value, card.lowRemainAmount);
        }
        if (!ok) {
            *error = "bad value \"" + Shorten(item) + "\"";
            return false;
        }
        if (semi == std::string_view::npos)
            break;
        piece = piece.substr(semi + 1);
    }
    // The id is the one item that must be present; other missing items leave the card's fields as
    // CardData set them up.
    if (!hasId) {
        *error = "card without an id";
        return false;
    }
    return true;
}

}  // namespace

std::string LD_Card::StackKeyPrefix() {
    return SaveStore::Ins->GetKey(LocalKeys::GroupCard);
}

std::string LD_Card::StackKey(int index) {
    return StackKeyPrefix() + std::to_string(index);
}

std::string LD_Card::PosText(ember::Vec3 pos) {
    std::string s;
    AppendFixed3(s, pos.x);
    s += ',';
    AppendFixed3(s, pos.y);
    s += ',';
    AppendFixed3(s, pos.z);
    return s;
}

// Fields that mean nothing for this card are written as fixed values: with lowMadeCfgId -1 a
// lowRemainAmount of 5 is stored as 0, and a card whose id is not 0 stores diePersonId 1000.
// Reading such a card back gives these values, not the ones it had in memory.
std::string LD_Card::CardText(const CardData& c) {
    const bool hasLowMade = c.lowMadeCfgId != -1;
    std::string s;
    s.reserve(120);
    s += "id:" + std::to_string(c.id);
    s += ";pos:" + PosText(c.pos);
    s += ";blood:" + std::to_string(c.blood);
    s += ";provideFood:" + std::to_string(c.provideFood);
    s += ";diePersonId:" +
         std::to_string(c.id == kDiePersonCardId ? c.diePersonId : kNotDeadPersonId);
    s += ";lowMadeCfgId:" + std::to_string(c.lowMadeCfgId);
    s += ";lowRemainAmount:" + std::to_string(hasLowMade ? c.lowRemainAmount : 0);
    return s;
}

// One card with a non-finite position drops the whole stack. A stack without cards gives an empty
// text rather than none, and SaveData tells the two apart.
std::optional<std::string> LD_Card::StackText(const CardGroup& stack) {
    std::string s;
    for (const CardData& c : stack.cardsData) {
        if (!std::isfinite(c.pos.x) || !std::isfinite(c.pos.y) || !std::isfinite(c.pos.z))
            return std::nullopt;
        // CardText is never empty, so an empty s means this is the first card and needs no
        // separator.
        if (!s.empty())
            s += cardSpaceChar;
        s += CardText(c);
    }
    return s;
}

// Cuts the text at each "#" and hands the pieces to ParseCard; the first bad card discards the
// whole stack. Empty text counts as one bad piece, so a returned group holds at least one card.
std::optional<CardGroup> LD_Card::ParseStack(std::string_view text, std::string* error) {
    std::string scratch;
    // Gives ParseCard somewhere to write its reason when the caller passes null.
    if (!error)
        error = &scratch;
    CardGroup group;
    while (true) {
        size_t hash = text.find(cardSpaceChar);
        std::string_view piece = text.substr(0, hash);
        // A fresh card for each piece, so items missing from one card are not filled from the card
        // before.
        CardData card;
        if (!ParseCard(piece, card, error)) {
            *error = "card " + std::to_string(group.cardsData.size()) + ": " + *error;
            return std::nullopt;
        }
        group.cardsData.push_back(card);
        if (hash == std::string_view::npos)
            break;
        text = text.substr(hash + 1);
    }
    return group;
}

void LD_Card::SaveData(const std::vector<CardGroup>& stacks) {
    ember::KeyValueStore& store = SaveStore::Ins->store;
    // Clearing first removes indexes this save no longer reaches: after five stacks, a save of
    // three must not leave 3 and 4 to be read back.
    ClearAll();
    for (size_t i = 0; i < stacks.size(); ++i) {
        if (i >= static_cast<size_t>(maxGroupAmount)) {
            // Keys past the last index would never be read nor cleared again.
            ember::Log::Error("卡牌数据异常！ more than " + std::to_string(maxGroupAmount) +
                              " stacks on the table; " + std::to_string(stacks.size() - i) +
                              " not saved");
            break;
        }
        std::optional<std::string> text = StackText(stacks[i]);
        if (!text) {
            ember::Log::Error(
                "stack " + std::to_string(i) +
                " has a card off the table (position is not a number) 卡牌数据异常！");
            // The index is not reused, so a skipped stack leaves a gap in the keys that ReadData
            // has to step over.
            continue;
        }
        if (text->empty())
            continue;
        store.SetString(StackKey(static_cast<int>(i)), *text);
        store.Save();
    }
}

// Replaces groupsCardDataList with what the store holds; the keys themselves are left as they are.
void LD_Card::ReadData() {
    const ember::KeyValueStore& store = SaveStore::Ins->store;
    groupsCardDataList.clear();
    const std::string prefix = StackKeyPrefix();
    // Tries every index instead of stopping at the first absent key, since SaveData can leave
    // gaps. With keys 0 and 2 stored, the stacks land at list positions 0 and 1, so a position is
    // not a key index.
    for (int i = 0; i < maxGroupAmount; ++i) {
        const std::string key = prefix + std::to_string(i);
        if (!store.HasKey(key))
            continue;
        std::string error;
        const std::string text = store.GetString(key);
        std::optional<CardGroup> group = ParseStack(text, &error);
        if (!group) {
            // The next game save replaces the key, so the log keeps what it held.
            constexpr size_t kLoggedText = 4096;
            ember::Log::Error(key + " 卡牌数据异常！ stack skipped: " + error + "; it held \"" +
                              Shorten(text, kLoggedText) + "\"");
            continue;
        }
        groupsCardDataList.push_back(std::move(*group));
    }
}

void LD_Card::ClearAll() {
    // By the prefix in the store itself, not by the keys this copy read: stacks a
    // later save of another copy left in the file must not join this game.
    ember::KeyValueStore& store = SaveStore::Ins->store;
    store.DeleteKeysWithPrefix(StackKeyPrefix());
    store.Save();
}

}  // namespace emberdeck
