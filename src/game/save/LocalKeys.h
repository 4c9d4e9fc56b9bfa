// Every key word of the key-value store. Words of the running game and most
// progress are chapter-scoped ("P{chapter}_{word}", see SaveStore::GetKey);
// the magic stones, the no-ads flag and achievement progress are global.
#pragma once

namespace emberdeck {

struct LocalKeys {
    // Chapter-scoped.
    static constexpr const char* GotIdeas = "GotIdeas";
    static constexpr const char* UnlockCardTree = "UnlockCardTree";
    static constexpr const char* UsedFirstCardBag = "UsedFirstCardBag";
    static constexpr const char* UsedSecondCardBag = "UsedSecondCardBag";
    static constexpr const char* GameDays = "GameDays";
    static constexpr const char* LastCountTimer = "LastCountTimer";
    static constexpr const char* GoldAmount = "GoldAmount";
    static constexpr const char* SellingCards = "SellingCards";  // 1: left in the selling phase
    static constexpr const char* ApplyCardTreeToDesk = "ApplyCardTreeToDesk";
    static constexpr const char* MusicOn = "MusicOn";
    static constexpr const char* AudioOn = "AudioOn";
    static constexpr const char* Task = "Task";
    static constexpr const char* NewbieGuidedTask = "NewbieGuidedTask";
    static constexpr const char* KillMonster = "KillMonster";          // per monster id
    static constexpr const char* ManLowMadeTimes = "ManLowMadeTimes";  // per ManLowMadeCfg id
    static constexpr const char* OpenBaoXiang = "OpenBaoXiang";
    static constexpr const char* GotAchieveReward = "GotAchieveReward";
    static constexpr const char* HasCard = "HasCard";
    static constexpr const char* MaxGameDay = "MaxGameDay";
    static constexpr const char* GroupCard = "GroupCard_";  // followed by the stack index

    // Global.
    static constexpr const char* SaveVersion = "SaveVersion";  // the layout of every key here
    static constexpr const char* AchieveMaxFinishAmount = "AchieveMaxFinishAmount";  // per id
    static constexpr const char* AchieveGotFinishAmount = "AchieveGotFinishAmount";  // per id
    static constexpr const char* AchieveFinishStarAmount = "AchieveFinishStarAmount";
    static constexpr const char* MagicStone = "MagicStone";
    static constexpr const char* DisableAD = "DisableAD";
    static constexpr const char* KillMonster10Event = "KillMonster10Event_";  // + achievement id

    // Global keys that their own managers read and write straight on the store.
    static constexpr const char* UseLanguage = "UseLanguage";
    static constexpr const char* FinishTutorial = "FinishTutorial";
    static constexpr const char* RefuseRest = "RefuseRest";
    static constexpr const char* FirstNewGame = "FirstNewGame";
    static constexpr const char* DesktopBestYears =
        "DesktopBestYears";  // the desktop's leaderboard
    static constexpr const char* DesktopGameYear =
        "DesktopGameYear";                                    // the year of its game in play
    static constexpr const char* TutorialStep = "Tutorial_";  // + TutorialStep member name
};

}  // namespace emberdeck
