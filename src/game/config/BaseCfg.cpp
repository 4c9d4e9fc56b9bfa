// The text syntaxes every table shares: numbers, card amount lists such as
// "1001%3,1002%1" or "1001x2+1002x1", integer lists such as "1;5;10".
#include "game/config/BaseCfg.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/NumberText.h"
#include "engine/log/Log.h"

namespace emberdeck {

namespace {

std::string_view Trim(std::string_view text) {
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Every piece between separators, empty pieces included.
std::vector<std::string_view> Split(std::string_view text, char separator) {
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

// The whole text as one number (spaces around it and a leading '+' allowed), or none.
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    T value{};
    auto [end, ec] = ember::FromChars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return value;
}

}  // namespace

void BaseCfg::Parse(const CfgRow&) {}

std::string BaseCfg::Quoted(std::string_view text) {
    constexpr size_t kShown = 80;
    if (text.size() <= kShown)
        return "\"" + std::string(text) + "\"";
    size_t end = kShown;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;  // not inside a character
    return "\"" + std::string(text.substr(0, end)) + "\"... (" + std::to_string(text.size()) +
           " bytes)";
}

int BaseCfg::ParseInt(std::string_view text) {
    std::optional<int> value = ReadNumber<int>(text);
    if (!value)
        throw CfgError(Quoted(text) + " is not an integer");
    return *value;
}

float BaseCfg::ParseReal(std::string_view text) {
    std::optional<float> value = ReadNumber<float>(text);
    if (!value || !std::isfinite(*value))
        throw CfgError(Quoted(text) + " is not a number");
    return *value;
}

std::string BaseCfg::ReplaceLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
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
    if (piece.find(numSplitChar) == std::string_view::npos) {
        ember::Log::Error("异常: card amount " + Quoted(piece) + " has no '" +
                          std::string(1, numSplitChar) + "' (a card list of a table)");
        return;
    }
    std::vector<std::string_view> parts = Split(piece, numSplitChar);
    CardAmount entry;
    entry.cardId = ParseInt(parts[0]);
    entry.amount = ParseInt(parts[1]);
    if (entry.amount < 0 || entry.amount > CountRange::kListAmount) {
        const int held = entry.amount < 0 ? 0 : CountRange::kListAmount;
        ember::Log::Error("异常：card amount " + Quoted(piece) + " is outside 0 to " +
                          std::to_string(CountRange::kListAmount) + "; " + std::to_string(held) +
                          " is used");
        entry.amount = held;
    }
    list.push_back(entry);
}

void BaseCfg::ParseCardNumList(std::string_view text, std::vector<CardAmount>& list,
                               char itemSplitChar, char numSplitChar) {
    if (text.find(itemSplitChar) != std::string_view::npos) {
        for (std::string_view piece : Split(text, itemSplitChar))
            ParseCardNum(piece, list, numSplitChar);
    } else if (text != "0") {
        ParseCardNum(text, list, numSplitChar);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const CardAmount& a, const CardAmount& b) { return a.cardId < b.cardId; });
}

void BaseCfg::ParseIntList(std::string_view text, std::vector<int>& list, char separator) {
    for (std::string_view piece : Split(text, separator))
        list.push_back(ParseInt(piece));
}

}  // namespace emberdeck
