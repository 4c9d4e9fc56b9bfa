// How an achievement counts its progress. The numbers are the ones the
// achievement table stores.
#pragma once

namespace emberdeck {

enum class AchieveType {
    OnlineHaveIdCard = 1,
    OnlineExplore = 2,
    KillMonsterAmount = 3,
    OpenBaoXiang = 4,
    OnlineHaveGoldAmount = 5,
    OnlineHaveCardAmount = 6,
    ManLowMade = 7,
    SurvivalDay = 8,
};

inline constexpr int kAchieveTypeMin = 1;
inline constexpr int kAchieveTypeMax = 8;

}  // namespace emberdeck
