// The seeded generator: same seed same game, ranges stay in bounds and are fair.
#include <gtest/gtest.h>

#include <array>

#include "engine/random/Random.h"

using namespace ember;

TEST(Random, OneSeedReplaysTheSameStream) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint64_t x = a.Next();
        EXPECT_EQ(x, b.Next());
        differs = differs || x != c.Next();
    }
    EXPECT_TRUE(differs);
    // Fixed values: a saved seed must replay the same game after any rebuild, on any
    // standard library, so the stream itself is pinned.
    EXPECT_EQ(Random(12345).Next(), 13720838825685603483ull);
    Random fixed(12345);
    for (int expected : {83, 98, 56, 95, 44})
        EXPECT_EQ(fixed.Range(0, 100), expected);
}

TEST(Random, RangesStayInBoundsAndCoverThem) {
    Random r(9);
    struct Case {
        int lo, hi;
    };
    for (Case c : {Case{0, 1}, Case{-5, 5}, Case{0, 6}, Case{INT32_MIN, INT32_MAX}, Case{10, 10},
                   Case{10, 3}}) {
        for (int i = 0; i < 2000; ++i) {
            int v = r.Range(c.lo, c.hi);
            if (c.hi <= c.lo) {
                EXPECT_EQ(v, c.lo);
            } else {
                EXPECT_GE(v, c.lo);
                EXPECT_LT(v, c.hi);
            }
        }
    }
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i)
        ++counts[size_t(r.Range(0, 6))];
    for (int n : counts)
        EXPECT_NEAR(n, 10000, 500);
    for (int i = 0; i < 10000; ++i) {
        float f = r.Range(-1.5f, 2.5f);
        EXPECT_GE(f, -1.5f);
        EXPECT_LE(f, 2.5f);
        float u = r.Value01();
        EXPECT_GE(u, 0);
        EXPECT_LT(u, 1);
    }
}
