// The numbers of the tables as they are written, and a table's text quoted for a
// message: what both the records (BaseCfg) and the rows they read (CfgRow) need,
// kept below the two of them.
#pragma once

#include <string>
#include <string_view>

namespace emberdeck {

struct CfgNumber {
    // Decimal numbers as the tables write them; throw CfgError when the text does not parse.
    static int ParseInt(std::string_view text);
    static float ParseReal(std::string_view text);
    // Text from a table in quotes for a message, cut to a readable length.
    static std::string Quoted(std::string_view text);
};

}  // namespace emberdeck
