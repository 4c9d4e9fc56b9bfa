// The comparison behind the soak's leave-and-continue check: a continued table
// must match the one left in the year, its time, the gold, the selling phase and
// every stack; any one of them different is named.
#include <gtest/gtest.h>

#include "app/TableInvariants.h"

namespace emberdeck {
namespace {

TableSnapshot Left() {
    TableSnapshot t;
    t.year = 3;
    t.yearTime = 61.5f;
    t.gold = 12;
    t.selling = false;
    t.stacks = {"1000(blood 10, food 0)", "4002(blood 0, food 0) + 1000(blood 10, food 0)"};
    return t;
}

TEST(TableSnapshot, AContinuedTableMustMatchTheOneLeft) {
    struct Case {
        const char* what;
        void (*change)(TableSnapshot&);
        const char* named;  // in the message; empty: no difference
    };
    const Case cases[] = {
        {"the same table", [](TableSnapshot&) {}, ""},
        {"the clock a frame on", [](TableSnapshot& t) { t.yearTime += 0.02f; }, ""},
        {"another year", [](TableSnapshot& t) { t.year = 4; }, "the year"},
        {"the year restarted", [](TableSnapshot& t) { t.yearTime = 0; }, "the year's time"},
        {"gold lost", [](TableSnapshot& t) { t.gold = 0; }, "the gold"},
        {"the selling phase lost", [](TableSnapshot& t) { t.selling = true; }, "selling phase"},
        {"a stack gone", [](TableSnapshot& t) { t.stacks.pop_back(); }, "missing: 4002"},
        {"a card changed", [](TableSnapshot& t) { t.stacks[0] = "1000(blood 4, food 0)"; },
         "new: 1000(blood 4"},
    };
    for (const Case& c : cases) {
        TableSnapshot back = Left();
        c.change(back);
        const std::string diff = CompareTables(Left(), back, 0.05f);
        if (std::string(c.named).empty())
            EXPECT_EQ(diff, "") << c.what;
        else
            EXPECT_NE(diff.find(c.named), std::string::npos) << c.what << ": " << diff;
    }
}

}  // namespace
}  // namespace emberdeck
