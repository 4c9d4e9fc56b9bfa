// One record of a table file as the record types see it: every member is text,
// looked up by key. Asking for a key the record lacks, or one whose value is not
// text, raises CfgError naming the key.
#pragma once

#include <string>

namespace emberdeck {

class CfgRow {
public:
    virtual ~CfgRow() = default;

    // The member's text. Throws CfgError when the key is missing or not a string.
    virtual const std::string& Text(const char* key) const = 0;

    // The member read as a decimal integer, a real with a point, or a flag (1 is true,
    // any other integer false). Throws CfgError when the text does not parse.
    int Int(const char* key) const;
    float Real(const char* key) const;
    bool Flag(const char* key) const;
    // A count (an amount, a price, a year) as Int, held to lo..hi: a value outside
    // is logged as "异常：" with the file, record and key, and the nearest end is used,
    // so one wrong number can neither crash the game nor make it allocate for ever.
    int Count(const char* key, int lo, int hi) const;

    // "FILE: record N (ID x)" for messages; empty when the row comes from nowhere.
    virtual std::string Where() const { return std::string(); }

    // Texts longer than this are cut (logged): no card name or word needs more.
    static constexpr size_t kMaxTextBytes = 4096;
};

// The ranges the game can play with.
namespace CountRange {
inline constexpr int kAmount = 999;          // cards made, drawn or needed in one go
inline constexpr int kValue = 1000000;       // gold, stones, food, hit points, task values
inline constexpr int kYear = 100000;         // a year of the calendar
inline constexpr int kListAmount = 1000000;  // a count or a weight in a card amount list
}  // namespace CountRange

}  // namespace emberdeck
