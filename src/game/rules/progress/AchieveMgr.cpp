// Achievement progress (see AchieveMgr.h).
#include "game/rules/progress/AchieveMgr.h"

#include <iterator>

#include "game/config/AchieveCfg.h"
#include "game/config/CfgMgr.h"
#include "game/core/EventClass.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

// Turns game events into achievement progress. An event method obtains a value, either passed in,
// counted over the live cards or taken from a counter in the save, and Report hands it to the save
// under the id of the first matching row. Ins is set by the constructor and cleared by the
// destructor, and callers test it for null before use.
AchieveMgr* AchieveMgr::Ins = nullptr;

AchieveMgr::AchieveMgr() {
    Ins = this;
    // After any card is made, once the tasks have heard it.
    cardMadeSub_ = EventClass::OnCardMade.Add([this](int cardId) {
        OnlineHaveIdCard(cardId);
        OnlineHaveCardAmount(CardLifeLogic::Ins ? CardLifeLogic::Ins->LiveCardCount() : 0);
    });
}

AchieveMgr::~AchieveMgr() {
    // The handler captures this, so it must be removed before the object is gone, or the next card
    // made would call into a dead manager.
    EventClass::OnCardMade.Remove(cardMadeSub_);
    // If a newer manager has taken over Ins, it stays in place.
    if (Ins == this)
        Ins = nullptr;
}

std::shared_ptr<const AchieveCfg> AchieveMgr::First(AchieveType type, bool withTarget,
                                                    int targetCard) {
    if (!CfgMgr::Instance)
        return nullptr;
    // Table order decides: of two rows with the same type and target, the later one gets no
    // progress from here. Null rows are skipped, and targetCard is ignored unless withTarget is
    // set.
    for (const auto& a : CfgMgr::Instance->achieveCfgList)
        if (a && a->achieveType == type && (!withTarget || a->TargetCard == targetCard))
            return a;
    return nullptr;
}

std::optional<AchieveMgr::KillTenEvent> AchieveMgr::KillTenEventOf(int achieveId) {
    static constexpr KillTenEvent kEvents[] = {
        {"kt10a0", "Kill_KuoYu10"},  {"kt10a1", "Kill_BianFu10"},  {"kt10a2", "Kill_JuGuai10"},
        {"kt10a3", "Kill_WuPo10"},   {"kt10a4", "Kill_LangRen10"}, {"kt10a5", "Kill_JuZhu10"},
        {"kt10a6", "Kill_SheGuai10"}};
    constexpr int kFirst = 500;
    // The position in kEvents is the mapping, so its order must follow the ids: 503 gives index 3,
    // "kt10a3", while 499 gives -1 and 507 gives 7, both outside the table.
    const int i = achieveId - kFirst;
    if (i < 0 || i >= static_cast<int>(std::size(kEvents)))
        return std::nullopt;
    return kEvents[i];
}

void AchieveMgr::Report(AchieveType type, bool withTarget, int targetCard, int value) {
    if (!LocalDataMgr::Ins)
        return;
    if (auto a = First(type, withTarget, targetCard))
        LocalDataMgr::Ins->achieveData.SetAchieveMaxFinishAmount(a->id, value);
}

void AchieveMgr::OnlineHaveIdCard(int cardId) {
    // This runs after every card made, so the lookup comes first and spares a walk over the live
    // cards when no achievement wants this id.
    if (!First(AchieveType::OnlineHaveIdCard, true, cardId))
        return;
    Report(AchieveType::OnlineHaveIdCard, true, cardId,
           CardLifeLogic::CountLiveCards([cardId](const Card& c) { return c.Id() == cardId; }));
}

void AchieveMgr::ExplorePlace(int placeCardId) {
    if (!First(AchieveType::OnlineExplore, true, placeCardId))
        return;
    // A place being explored lies loose with exactly one person on it.
    const int exploring = CardLifeLogic::CountLiveCards([placeCardId](const Card& c) {
        if (c.Id() != placeCardId || c.groupCard || c.childCardsList.size() != 1)
            return false;
        // The reference may be empty, hence the null test before its cfg is read.
        const Card* on = c.childCardsList.front().Get();
        return on && on->cfg && on->cfg->cardType == CardType::Person;
    });
    Report(AchieveType::OnlineExplore, true, placeCardId, exploring);
}

void AchieveMgr::KillMonsterAmount(int monsterId) {
    if (!LocalDataMgr::Ins)
        return;
    // The counter runs even without an achievement for this monster.
    const int kills = LocalDataMgr::Ins->killMonsterData.CountMonsterKillAmount(monsterId);
    Report(AchieveType::KillMonsterAmount, true, monsterId, kills);
}

void AchieveMgr::OpenBaoXiang() {
    if (!LocalDataMgr::Ins)
        return;
    // Counted before Report looks for a row, so the count does not depend on an achievement
    // existing.
    const int opened = LocalDataMgr::Ins->CountOpenBaoXiangTimes();
    Report(AchieveType::OpenBaoXiang, false, 0, opened);
}

void AchieveMgr::OnlineHaveGoldAmount(int goldAmount) {
    Report(AchieveType::OnlineHaveGoldAmount, false, 0, goldAmount);
}

void AchieveMgr::OnlineHaveCardAmount(int cardAmount) {
    Report(AchieveType::OnlineHaveCardAmount, false, 0, cardAmount);
}

void AchieveMgr::ManLowMade(int lowCardId) {
    if (!LocalDataMgr::Ins)
        return;
    // Gathering calls this once a pile card is used up, not at each harvest: a card giving three
    // outputs leads to one call, after the third.
    const int harvests = LocalDataMgr::Ins->manLowMadeData.CountLowPickTimes(lowCardId);
    Report(AchieveType::ManLowMade, true, lowCardId, harvests);
}

void AchieveMgr::SurvivalDay(int day) {
    Report(AchieveType::SurvivalDay, false, 0, day);
}

}  // namespace emberdeck
