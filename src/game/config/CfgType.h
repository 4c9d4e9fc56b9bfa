// The tables reachable through CfgMgr::Get. The numbers are fixed.
#pragma once

namespace emberdeck {

enum class CfgType {
    ManHighMade = 0,
    ManLowMade = 1,
    AutoMade = 2,
    NotManMade = 3,
    CombineNew = 4,
    StartCards = 5,
    NotManDie = 6,
    CombineDestroyNew = 7,
    TravelShop = 8,
    Store = 9,
    AchieveReward = 10,
    CardTree = 11,
    Card = 12,
    CardBag = 13,
    TaskGroup = 14,
    Task = 15,
    IdeaGroup = 16,
    CardClass = 17,
    UIWord = 18,
    AchieveGroup = 19,
    TutorialWord = 20,
};

}  // namespace emberdeck
