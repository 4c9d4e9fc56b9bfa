// Task type names for the task log lines.
#include "game/config/TaskType.h"

namespace emberdeck {

// Looks the name up by position, so the array must keep the enum's numeric order. The range check
// comes first because a number cast straight from the task table may name no member.
std::string TaskTypeName(TaskType type) {
    static const char* const kNames[kTaskTypeMax] = {
        "GotNewCard",      "OnlineHaveIdCard", "OnlineHaveTypeCard", "OnlineHaveGoldAmount",
        "CountGameDays",   "SellCard",         "UnlockCardBag",      "KillMonster",
        "ExplorePlace",    "CountGotIdeas",    "OpenIdeaPanel",      "ApplyIdeaToDesk",
        "KillAnyMonster",  "OpenBaoXiang",     "WolfChangeToMan",    "TravelShopBuy",
        "BlackMarketSell", "MadeMuGun",        "PlantGrapeOnSoil"};
    const int value = static_cast<int>(type);
    if (value < kTaskTypeMin || value > kTaskTypeMax)
        return std::to_string(value);
    // GotNewCard, 1, is read from index 0.
    return kNames[value - kTaskTypeMin];
}

}  // namespace emberdeck
