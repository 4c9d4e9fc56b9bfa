// Numbers that come from saves and tables held to what the game can play, and
// sums that stop at the ends of int instead of wrapping round: a saved year of
// 2147483647 or a sale on top of the largest purse must not turn negative.
#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "engine/log/Log.h"

namespace emberdeck {

namespace Playable {
inline constexpr int kMaxYear = 100000;      // years a game can be saved in
inline constexpr int kMaxFood = 1000000;     // food one card gives
inline constexpr int kMaxGold = 1000000000;  // gold a saved purse holds
inline constexpr int kMaxBlood = 1000000;    // hit points a saved card has (or lacks)
}  // namespace Playable

// a + b, held to the range of int.
inline int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return sum;
}

// value held to lo..hi; a value outside is logged with what it is.
inline int HeldTo(int value, int lo, int hi, const std::string& what) {
    if (value >= lo && value <= hi)
        return value;
    const int held = value < lo ? lo : hi;
    ember::Log::Error("错误：" + what + " " + std::to_string(value) + " is outside " +
                      std::to_string(lo) + " to " + std::to_string(hi) + "; " +
                      std::to_string(held) + " is used");
    return held;
}

// As above for seconds; a value that is not a number is taken as lo.
inline float HeldTo(float value, float lo, float hi, const std::string& what) {
    if (std::isfinite(value) && value >= lo && value <= hi)
        return value;
    const float held = !std::isfinite(value) || value < lo ? lo : hi;
    ember::Log::Error("错误：" + what + " " + std::to_string(value) + " is outside " +
                      std::to_string(lo) + " to " + std::to_string(hi) + "; " +
                      std::to_string(held) + " is used");
    return held;
}

}  // namespace emberdeck
