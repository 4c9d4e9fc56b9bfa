// The list syntaxes every table shares: card amount lists such as
// "1001%3,1002%1" or "1001x2+1002x1", integer lists such as "1;5;10".
#include "game/config/BaseCfg.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/config/CfgNumber.h"

namespace emberdeck {

namespace {

// Every piece between separators, empty pieces included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The pieces are views into text, so they hold only as long as the caller's text does. The
    // result has at least one piece: an empty text gives one empty piece, and "1;5;" gives "1",
    // "5" and "".
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

void BaseCfg::Parse(const CfgRow&) {}

std::string BaseCfg::ReplaceLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test comes before text[i + 1] is read, so a lone backslash at the very end is
        // copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

void BaseCfg::ParseCardNum(std::string_view piece, std::vector<CardAmount>& list,
                           char numSplitChar) {
    // Checked before the split because parts[1] below exists only when the separator occurs at
    // least once.
    if (piece.find(numSplitChar) == std::string_view::npos) {
        ember::Log::Error("异常: card amount " + CfgNumber::Quoted(piece) + " has no '" +
                          std::string(1, numSplitChar) + "' (a card list of a table)");
        return;
    }
    std::vector<std::string_view> parts = Split(piece, numSplitChar);
    CardAmount entry;
    entry.cardId = CfgNumber::ParseInt(parts[0]);
    entry.amount = CfgNumber::ParseInt(parts[1]);
    // An amount out of range is pulled to the nearer bound and the entry is still added: "1001%-3"
    // is kept as card 1001 with amount 0.
    if (entry.amount < 0 || entry.amount > CountRange::kListAmount) {
        const int held = entry.amount < 0 ? 0 : CountRange::kListAmount;
        ember::Log::Error("异常：card amount " + CfgNumber::Quoted(piece) + " is outside 0 to " +
                          std::to_string(CountRange::kListAmount) + "; " + std::to_string(held) +
                          " is used");
        entry.amount = held;
    }
    list.push_back(entry);
}

void BaseCfg::ParseCardNumList(std::string_view text, std::vector<CardAmount>& list,
                               char itemSplitChar, char numSplitChar) {
    // "0" means the empty list only when it is the whole text. In "0,1001%3" the first piece goes
    // to ParseCardNum, which logs and skips it.
    if (text.find(itemSplitChar) != std::string_view::npos) {
        for (std::string_view piece : Split(text, itemSplitChar))
            ParseCardNum(piece, list, numSplitChar);
    } else if (text != "0") {
        ParseCardNum(text, list, numSplitChar);
    }
    // Sorts the whole list, entries from before this call included. Entries with the same card id
    // are not merged and keep their order.
    std::stable_sort(list.begin(), list.end(),
                     [](const CardAmount& a, const CardAmount& b) { return a.cardId < b.cardId; });
}

void BaseCfg::ParseIntList(std::string_view text, std::vector<int>& list, char separator) {
    // Empty pieces are handed to ParseInt too, not skipped.
    for (std::string_view piece : Split(text, separator))
        list.push_back(CfgNumber::ParseInt(piece));
}

}  // namespace emberdeck
