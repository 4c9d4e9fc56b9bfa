// The frame times behind `--stats`: kept only when asked, in a table of fixed
// size, with quantiles true to one per cent and a unit that fits short frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/FrameStats.h"

namespace ember::test {
namespace {

TEST(FrameStats, KeepsNothingUntilAskedThenQuantilesWithinOnePerCent) {
    FrameStats stats;
    stats.Add(0.004);
    EXPECT_EQ(stats.Count(), 0u);
    EXPECT_EQ(stats.QuantileMs(0.5), 0);
    stats.Keep();
    // Ten million frames: 90 % at 4 ms, 10 % at 20 ms, and one stall of 3 minutes.
    for (int i = 0; i < 10000000; ++i)
        stats.Add(i % 10 == 9 ? 0.020 : 0.004);
    stats.Add(180.0);
    EXPECT_EQ(stats.Count(), 10000001u);
    EXPECT_NEAR(stats.QuantileMs(0.5), 4.0, 0.04);
    EXPECT_NEAR(stats.QuantileMs(0.95), 20.0, 0.2);
    EXPECT_NEAR(stats.QuantileMs(0.0), 4.0, 0.04);
    EXPECT_GE(stats.QuantileMs(1.0), 90000.0);  // the longest lands in the last bucket
    EXPECT_LE(sizeof stats, size_t(16384));
    EXPECT_NE(stats.Report().find(" ms, p95 "), std::string::npos) << stats.Report();
}

TEST(FrameStats, FramesShorterThanAMillisecondReadInMicroseconds) {
    FrameStats stats;
    stats.Keep();
    for (int i = 0; i < 100; ++i)
        stats.Add(i < 80 ? 41e-6 : 90e-6);
    stats.Add(0);  // a frame too short for the clock is counted, not dropped
    const std::string r = stats.Report();
    EXPECT_EQ(r.rfind("frames 101, median 4", 0), 0u) << r;
    EXPECT_NE(r.find(" us, p95 "), std::string::npos) << r;
    EXPECT_NEAR(stats.QuantileMs(0.95), 0.090, 0.001);
}

}  // namespace
}  // namespace ember::test
