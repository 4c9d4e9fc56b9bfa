// The text syntaxes of the tables: card amount lists, integer lists, numbers.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/config/BaseCfg.h"
#include "game/config/CfgNumber.h"

namespace emberdeck {
namespace {

// The "异常" lines logged, each of which must say what failed.
int CountFaults() {
    int n = 0;
    for (const auto& e : ember::Log::TakeErrors()) {
        // Lines with another opening are neither counted nor checked.
        if (e.rfind("异常", 0) != 0)
            continue;
        EXPECT_NE(e.find("card amount \""), std::string::npos) << e;
        ++n;
    }
    return n;
}

// One text with its two separators: item stands between entries, num between a card id and its
// amount.
struct AmountCase {
    const char* text;
    char item;
    char num;
    std::vector<CardAmount> expected;
    int faults;  // "异常" lines
};

TEST(TableSyntax, CardAmountLists) {
    ember::Log::SetQuiet(true);
    // A lone "0" is the empty list, but only as the whole text: in "1001%5,0" it is an entry
    // without an amount and counts as a fault. Empty text is one faulty entry and "," is two. A
    // third part, as in "1001%5%7", is ignored. Results are ordered by id as numbers, so -1 comes
    // before 10000.
    const std::vector<AmountCase> cases = {
        {"0", ',', '%', {}, 0},
        {"", ',', '%', {}, 1},
        {"1002%1,1001%3", ',', '%', {{1001, 3}, {1002, 1}}, 0},
        {"1001%5,0", ',', '%', {{1001, 5}}, 1},
        {"1001%5%7", ',', '%', {{1001, 5}}, 0},
        {"1001x2+1002x1", '+', 'x', {{1001, 2}, {1002, 1}}, 0},
        {"1001x2+1002x1", ',', '%', {}, 1},
        {"1001%3", ',', '%', {{1001, 3}}, 0},
        {",", ',', '%', {}, 2},
        {"10000%1,-1%4", ',', '%', {{-1, 4}, {10000, 1}}, 0},
    };
    for (const AmountCase& c : cases) {
        ember::Log::Clear();
        // The parser appends, so each case needs a fresh list.
        std::vector<CardAmount> list;
        BaseCfg::ParseCardNumList(c.text, list, c.item, c.num);
        EXPECT_EQ(list, c.expected) << c.text;
        EXPECT_EQ(CountFaults(), c.faults) << c.text;
    }
}

TEST(TableSyntax, CardAmountListAppendsAndSortsWholeList) {
    std::vector<CardAmount> list = {{3000, 1}};
    BaseCfg::ParseCardNumList("2000%2", list, ',', '%');
    // The new entry is added behind 3000 and then the whole list is sorted, which moves the entry
    // that was there before to second place.
    EXPECT_EQ(list, (std::vector<CardAmount>{{2000, 2}, {3000, 1}}));
}

TEST(TableSyntax, CardAmountWithBadNumberIsAnError) {
    // An entry without its separator is logged and skipped, but one with a separator and an
    // unreadable number on either side throws. A good entry ahead of it, as in the last text, does
    // not prevent that.
    for (const char* text : {"1001%", "%3", "abc%1", "1001%1,1002%x"}) {
        std::vector<CardAmount> list;
        EXPECT_THROW(BaseCfg::ParseCardNumList(text, list, ',', '%'), CfgError) << text;
    }
}

TEST(TableSyntax, IntLists) {
    struct Case {
        const char* text;
        char sep;
        std::vector<int> expected;
    };
    // Here "0" is a list holding one zero, unlike in amount lists, and the order of the text is
    // kept.
    const std::vector<Case> cases = {
        {"0", ',', {0}},
        {"3,4", ',', {3, 4}},
        {"4,3", ',', {4, 3}},
        {"1;5;10", ';', {1, 5, 10}},
        {"3001%3002", '%', {3001, 3002}},
        {"7", ';', {7}},
    };
    for (const Case& c : cases) {
        std::vector<int> list;
        BaseCfg::ParseIntList(c.text, list, c.sep);
        EXPECT_EQ(list, c.expected) << c.text;
    }
    // Empty pieces are errors, also at the end of the text. "1;5;10" fails because, split at
    // commas, it is a single piece that is not a number.
    for (const char* bad : {"", "3,,4", "3,", "x", "1;5;10"}) {
        std::vector<int> list;
        EXPECT_THROW(BaseCfg::ParseIntList(bad, list, ','), CfgError) << bad;
    }
}

TEST(TableSyntax, Numbers) {
    EXPECT_EQ(CfgNumber::ParseInt("42"), 42);
    EXPECT_EQ(CfgNumber::ParseInt(" -7 "), -7);
    EXPECT_EQ(CfgNumber::ParseInt("+3"), 3);
    EXPECT_FLOAT_EQ(CfgNumber::ParseReal("1.5"), 1.5f);
    EXPECT_FLOAT_EQ(CfgNumber::ParseReal("2"), 2.0f);
    EXPECT_FLOAT_EQ(CfgNumber::ParseReal("-0.25"), -0.25f);
    // The whole text must be a decimal integer that fits an int; 99999999999 is well formed but
    // too large.
    for (const char* bad : {"", " ", "1.5", "12a", "0x10", "99999999999", "--1"})
        EXPECT_THROW(CfgNumber::ParseInt(bad), CfgError) << bad;
    // The decimal sign must be a point, and the result must be a finite float: 1e99 lies beyond
    // its range.
    for (const char* bad : {"", "1,5", "abc", "nan", "inf", "1e99"})
        EXPECT_THROW(CfgNumber::ParseReal(bad), CfgError) << bad;
}

TEST(TableSyntax, LineBreaks) {
    EXPECT_EQ(BaseCfg::ReplaceLineBreaks("a\\nb\\n"), "a\nb\n");
    // The input is two backslashes and an n: the second backslash joins the n to form the break,
    // and the first stays.
    EXPECT_EQ(BaseCfg::ReplaceLineBreaks("\\\\n"), "\\\n");
    EXPECT_EQ(BaseCfg::ReplaceLineBreaks("a\\"), "a\\");
    EXPECT_EQ(BaseCfg::ReplaceLineBreaks("no break"), "no break");
}

}  // namespace
}  // namespace emberdeck
