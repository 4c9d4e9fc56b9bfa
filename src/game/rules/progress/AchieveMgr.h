// Achievements: game events report a progress value for the first achievement
// of their kind (and target), and the save keeps the best value ever reached.
// Stars are collected in the achievement panel, never here. Nothing is counted,
// not even the per-game counters, while the tutorial runs: the save keeps no count
// or best of the tutorial's game.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/config/AchieveType.h"

namespace emberdeck {

struct AchieveCfg;

class AchieveMgr {
public:
    AchieveMgr();
    ~AchieveMgr();
    AchieveMgr(const AchieveMgr&) = delete;
    AchieveMgr& operator=(const AchieveMgr&) = delete;
    static AchieveMgr* Ins;

    // After any card is made: the live cards of that id.
    void OnlineHaveIdCard(int cardId);
    // When the exploring of a place starts: the places of that id explored at once.
    void ExplorePlace(int placeCardId);
    // After a kill: the kills of that monster in this game.
    void KillMonsterAmount(int monsterId);
    // A chest opened: the chests opened in this game.
    void OpenBaoXiang();
    void OnlineHaveGoldAmount(int goldAmount);
    // After any card is made, with the number of live cards.
    void OnlineHaveCardAmount(int cardAmount);
    // A gathering finished one pile card: the harvests of that pile in this game.
    void ManLowMade(int lowCardId);
    // At every new year and when a game is laid out, with the years passed.
    void SurvivalDay(int day);

    // The analytics event sent once per installation when a kill achievement
    // (ids 500 to 506) first reaches ten kills in one game: its code and name.
    struct KillTenEvent {
        const char* code;
        const char* name;
    };
    static std::optional<KillTenEvent> KillTenEventOf(int achieveId);

    // The first achievement of the type, of that target when withTarget; none when the table has
    // none.
    static std::shared_ptr<const AchieveCfg> First(AchieveType type, bool withTarget = false,
                                                   int targetCard = 0);

private:
    static void Report(AchieveType type, bool withTarget, int targetCard, int value);
    uint64_t cardMadeSub_ = 0;
};

}  // namespace emberdeck
