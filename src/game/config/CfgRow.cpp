// Numbers and flags read from a row's text members, with the key in every error.
#include "game/config/CfgRow.h"

#include "engine/log/Log.h"
#include "game/config/CfgError.h"
#include "game/config/CfgNumber.h"

namespace emberdeck {

namespace {
// Runs fn and puts the quoted key in front of the text of a CfgError it throws: "12a" under "ID"
// becomes "ID": "12a" is not an integer, with the key and the value both in quotes.
template <class Fn>
auto WithKey(const char* key, Fn&& fn) {
    try {
        return fn();
    } catch (const CfgError& e) {
        throw CfgError(std::string("\"") + key + "\": " + e.what());
    }
}
}  // namespace

int CfgRow::Int(const char* key) const {
    // Fetched outside WithKey, since Text's own error already names the key and would otherwise
    // carry it twice.
    const std::string& text = Text(key);
    return WithKey(key, [&] { return CfgNumber::ParseInt(text); });
}

float CfgRow::Real(const char* key) const {
    const std::string& text = Text(key);
    return WithKey(key, [&] { return CfgNumber::ParseReal(text); });
}

bool CfgRow::Flag(const char* key) const {
    // "2" or "-1" reads as false, while an empty text or "true" throws from Int instead of
    // counting as false.
    return Int(key) == 1;
}

// Only a number that parses is held to the range: with 0 to 999, "1200" gives 999 and "-3" gives
// 0, but "many" still throws. Callers need lo <= hi.
int CfgRow::Count(const char* key, int lo, int hi) const {
    const int value = Int(key);
    if (value >= lo && value <= hi)
        return value;
    const int held = value < lo ? lo : hi;
    const std::string where = Where();
    ember::Log::Error("异常：" + (where.empty() ? std::string() : where + ": ") + "\"" + key +
                      "\": " + std::to_string(value) + " is outside " + std::to_string(lo) +
                      " to " + std::to_string(hi) + "; " + std::to_string(held) + " is used");
    return held;
}

}  // namespace emberdeck
