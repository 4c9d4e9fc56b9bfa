// The analytics events the game reports, by member number. The member's name is
// also the event name the name-keyed service receives.
#pragma once

#include <string>

namespace emberdeck {

enum class GaEventType {
    FirstNewGame = 0,
    ContinueGame = 1,
    GameOverCardsAmount = 2,
    GameOverGameDay = 3,
    AchieveFinishAmount = 4,
    ClickIdeaTabPanel = 5,
    UnlockIdeaByAd = 6,
    UnlockIdeaByStone = 7,
    PersonDie = 8,
    CreateBoss = 9,
    KissBoss = 10,
    IdeasUnlockAmount = 11,
    TaskFinishAmount = 12,
    RecoverCardWatchAd = 13,
    RecoverCardUseStone = 14,
    OpenAchivePanel = 15,
    AchiveGotReward = 16,
    OpenPaiHangBang = 17,
    OpenStorePanel = 18,
    GameOverRecoverAll = 19,
    StoreBuyNoAD = 20,
    GameNewDay = 21,
};

inline constexpr int kGaEventTypeCount = 22;

// "GameNewDay"; "GaEventType(99)" for a number outside the members.
std::string GaEventName(GaEventType type);

}  // namespace emberdeck
