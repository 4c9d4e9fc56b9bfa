// The numbers of the tables as they are written: spaces around them and a
// leading '+' allowed, nothing else (see CfgNumber.h).
#include "game/config/CfgNumber.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/NumberText.h"
#include "game/config/CfgError.h"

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

std::string CfgNumber::Quoted(std::string_view text) {
    constexpr size_t kShown = 80;
    if (text.size() <= kShown)
        return "\"" + std::string(text) + "\"";
    size_t end = kShown;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;  // not inside a character
    return "\"" + std::string(text.substr(0, end)) + "\"... (" + std::to_string(text.size()) +
           " bytes)";
}

int CfgNumber::ParseInt(std::string_view text) {
    std::optional<int> value = ReadNumber<int>(text);
    if (!value)
        throw CfgError(Quoted(text) + " is not an integer");
    return *value;
}

float CfgNumber::ParseReal(std::string_view text) {
    std::optional<float> value = ReadNumber<float>(text);
    if (!value || !std::isfinite(*value))
        throw CfgError(Quoted(text) + " is not a number");
    return *value;
}

}  // namespace emberdeck
