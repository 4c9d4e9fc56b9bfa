// The market and the treasure chest (see CardMarketAndChest.h).
#include "game/rules/production/CardMarketAndChest.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/core/GameConst.h"
#include "game/core/SpecialCardId.h"
#include "game/rules/economy/GoldBoxLogic.h"
#include "game/rules/platform/AdOrStonesGate.h"
#include "game/rules/production/CardTimedActions.h"
#include "game/rules/production/ProductionOutput.h"
#include "game/rules/progress/AchieveMgr.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/StackSceneMgr.h"

namespace emberdeck {

namespace {

constexpr const char* kTreasureChest = "treasure chest";

// Sells the card that lay directly on the market when its wait began, if it is
// still there.
void MarketSale(Card* market, const ember::Ref<Card>& sold) {
    Card* f = sold.Get();
    if (!f || f->groupCard != market || !f->cfg)
        return;
    GoldBoxLogic::AddGoldAmount(f->cfg->SellGold * GameConst::MarketPrice, false);
    if (CardLifeLogic::Ins)
        CardLifeLogic::Ins->BreakACardFromGroup(f, true, true, nullptr);
    if (TaskMgr::Ins)
        TaskMgr::Ins->BlackMarketSell();
}

ember::Routine MarketSellLoop(Card* market) {
    while (true) {
        if (market->childCardsList.empty()) {
            CardTimedActions::StopTimeProgressCor(*market);
            co_await ember::NextFrame{};
            continue;
        }
        ember::Ref<Card> first = market->childCardsList.front();
        CardTimedActions::ShowTimeProgress(*market, GameConst::MarketTime, nullptr);
        // Ends without a sale when the market is emptied before the time is up.
        // Started in a statement of its own: GCC 12 destroys the temporaries of a
        // co_await expression twice.
        const ember::RoutineHandle wait = Card::Routines().Start(
            market,
            CardTimedActions::WaitTimeCor222(market, GameConst::MarketTime,
                                             [market, first] { MarketSale(market, first); }));
        co_await wait;
    }
}

std::shared_ptr<const CombineDestroyNewCfg> ChestRow() {
    if (!CfgMgr::Instance)
        return nullptr;
    for (const auto& [id, row] : CfgMgr::Instance->combineDestroyNewCfgDic) {
        const auto& ids = row->CardList;
        if (std::find(ids.begin(), ids.end(), SpecialCardId::BaoXiang) != ids.end())
            return row;
    }
    return nullptr;
}

// The chest opens: one card from its row's pool, and the chest is gone. A pool
// that makes nothing leaves the chest closed, so the price paid is not lost.
void OpenBaoXiang(Card& chest) {
    chest.doingAction = CardAction::CombineDestroyNew;
    if (auto row = ChestRow()) {
        const std::optional<int> id = CardLogic::TryRandomCardFromSeedList(row->NewCard);
        if (!id || !ProductionOutput::Make(chest.Position(), *id, true, kTreasureChest, row->id)) {
            chest.doingAction = CardAction::Idle;
            return;
        }
    }
    chest.doingAction = CardAction::Idle;
    if (TaskMgr::Ins)
        TaskMgr::Ins->OpenBaoXiang();
    if (AchieveMgr::Ins)
        AchieveMgr::Ins->OpenBaoXiang();
    if (CardLifeLogic::Ins)
        CardLifeLogic::Ins->BreakACardFromGroup(&chest, true, true, nullptr);
}

}  // namespace

void CardMarketAndChest::Action_MarketSell(Card& card, const CardCfg& cardCfg) {
    if (cardCfg.id != SpecialCardId::Market)
        return;
    if (card.marketSellCor)
        Card::Routines().Stop(card.marketSellCor);
    card.marketSellCor = Card::Routines().Start(&card, MarketSellLoop(&card));
}

void CardMarketAndChest::OnClickBaoXiangKeyBtn(Card& card) {
    if (card.Id() != SpecialCardId::BaoXiang)
        return;
    if (!AdOrStonesGate::Ins) {
        // The chest opens only through the advert-or-stones gate; without it, it waits.
        ember::Log::Info("the treasure chest's key needs the advert-or-stones gate; none is open");
        return;
    }
    ember::Ref<Card> self(&card);
    AdOrStonesGate::Ins->Show(ADType::BaoXiangKey, [self] {
        if (Card* chest = self.Get())
            OpenBaoXiang(*chest);
    });
}

}  // namespace emberdeck
