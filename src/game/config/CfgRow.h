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
};

}  // namespace emberdeck
