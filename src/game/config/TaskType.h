// How a task is detected. The numbers are the ones the task table stores.
#pragma once

#include <string>

namespace emberdeck {

enum class TaskType {
    GotNewCard = 1,
    OnlineHaveIdCard = 2,
    OnlineHaveTypeCard = 3,
    OnlineHaveGoldAmount = 4,
    CountGameDays = 5,
    SellCard = 6,
    UnlockCardBag = 7,
    KillMonster = 8,
    ExplorePlace = 9,
    CountGotIdeas = 10,
    OpenIdeaPanel = 11,
    ApplyIdeaToDesk = 12,
    KillAnyMonster = 13,
    OpenBaoXiang = 14,
    WolfChangeToMan = 15,
    TravelShopBuy = 16,
    BlackMarketSell = 17,
    MadeMuGun = 18,
    PlantGrapeOnSoil = 19,
};

inline constexpr int kTaskTypeMin = 1;
inline constexpr int kTaskTypeMax = 19;

// The member name ("GotNewCard", ...), or the number's digits for a value outside the list.
std::string TaskTypeName(TaskType type);

}  // namespace emberdeck
