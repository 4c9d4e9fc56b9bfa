// The travel shop (see TravelShopLogic.h).
#include "game/rules/combat/TravelShopLogic.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"
#include "game/config/TravelShopCfg.h"
#include "game/core/EventClass.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/EffectMgr.h"
#include "game/rules/economy/GoldBoxLogic.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardThrowPos.h"
#include "game/rules/table/StackSceneMgr.h"

namespace emberdeck {

TravelShopLogic* TravelShopLogic::Ins = nullptr;

namespace {

constexpr int kShopRecord = 1;

std::shared_ptr<const TravelShopCfg> ShopCfg() {
    return CfgMgr::Instance ? CfgMgr::Instance->travelShopCfgDic.Find(kShopRecord) : nullptr;
}

void Smoke(ember::Vec3 at) {
    if (EffectMgr::Ins)
        EffectMgr::Ins->ShowSmokeEffect(at, false);
}

}  // namespace

TravelShopLogic::TravelShopLogic() {
    Ins = this;
    newYearSub_ = EventClass::OnNewYear.Add([this](int years) {
        DestroyCard();
        Show(years);
    });
}

TravelShopLogic::~TravelShopLogic() {
    EventClass::OnNewYear.Remove(newYearSub_);
    if (Ins == this)
        Ins = nullptr;
}

void TravelShopLogic::DestroyCard() {
    if (!CardLifeLogic::Ins)
        return;
    // Every shop leaves, this year's and one that came back with a continued game
    // (the save keeps the cart but not which year it came in).
    std::vector<ember::Ref<Card>> shops;
    for (Card* c : CardLifeLogic::Ins->cardsList)
        if (c && !c->IsDestroyed() && c->Id() == SpecialCardId::TravelShop)
            shops.emplace_back(c);
    for (auto& ref : shops) {
        if (Card* c = ref.Get()) {
            Smoke(c->Position());
            CardLifeLogic::Ins->DestroyACardSelf(c);
        }
    }
    card.Reset();
}

void TravelShopLogic::Show(int years) {
    std::shared_ptr<const TravelShopCfg> cfg = ShopCfg();
    if (!cfg || years < cfg->BeginYear)
        return;
    if (cfg->SpaceYear <= 0) {
        // Only its first year: a gap of no years would be a division by nothing.
        if (years != cfg->BeginYear)
            return;
    } else if ((years - cfg->BeginYear) % cfg->SpaceYear != 0) {
        return;
    }
    const float r = ember::Engine::Ins->random.Value01() * 100.0f;
    if (!(r < cfg->RandomValue) || !CardLifeLogic::Ins)
        return;
    Card* shop = CardLifeLogic::Ins->New(CardLogic::RandomCardPos(), SpecialCardId::TravelShop,
                                         nullptr, false);
    if (!shop)
        return;
    card = shop;
    shop->ShowCardUI();
    Smoke(shop->Position());
}

bool TravelShopLogic::BuyCard(Card* goldBox, Card* travelShop) {
    if (!goldBox || !travelShop || goldBox->Id() != SpecialCardId::GoldBox ||
        travelShop->Id() != SpecialCardId::TravelShop)
        return false;
    std::shared_ptr<const TravelShopCfg> cfg = ShopCfg();
    if (!cfg) {
        ember::Log::Error("异常: the travel shop has no record 1; nothing is sold");
        return false;
    }
    goldBox->SetPosition(CardThrowPos::GetANewCardRandomThrowPos(travelShop->Position()));
    // The drop rules keep a box that cannot pay off the shop; should one get there
    // all the same it is put aside unspent: gold never goes below nothing.
    if (goldBox->goldAmount < cfg->CostGold) {
        ember::Log::Error("异常: the gold box holds " + std::to_string(goldBox->goldAmount) +
                          " gold, the travel shop asks " + std::to_string(cfg->CostGold) +
                          "; nothing is sold");
        return true;
    }
    GoldBoxLogic::AddGoldAmount(-cfg->CostGold, false);
    if (const std::optional<int> id = CardLogic::TryRandomCardFromSeedList(cfg->CardsSeed);
        id && StackSceneMgr::Ins)
        StackSceneMgr::Ins->CreateANewCard(travelShop->Position(), *id, nullptr);
    if (TaskMgr::Ins)
        TaskMgr::Ins->TravelShopBuy();
    return true;
}

}  // namespace emberdeck
