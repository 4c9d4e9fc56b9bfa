// Opening card bags (see CardFactoryLogic.h).
#include "game/rules/economy/CardFactoryLogic.h"

#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CardBagCfg.h"
#include "game/config/CfgMgr.h"
#include "game/config/StartCardsCfg.h"
#include "game/core/ConstID.h"
#include "game/core/GameConst.h"
#include "game/core/SpecialCardId.h"
#include "game/core/TutorialState.h"
#include "game/kit/EconomySound.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/CardFactory.h"
#include "game/rules/economy/RefreshOffer.h"
#include "game/rules/economy/StartCardFactory.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/tutorial/TutorialWatch.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

namespace {
constexpr int kFirstBag = 1;
constexpr int kSecondBag = 2;

// The sum decides whether a list can be drawn from at all: callers treat a total of zero or less,
// which an empty list also gives, as nothing to draw.
int TotalWeight(const std::vector<CardAmount>& list) {
    int sum = 0;
    for (const CardAmount& c : list)
        sum += c.amount;
    return sum;
}

// With no save loaded no idea counts as learned, so every idea stays in the draw.
bool IsGotIdea(int ideaId) {
    return LocalDataMgr::Ins && LocalDataMgr::Ins->ideasData.IsGotIdea(ideaId);
}
}  // namespace

CardFactoryLogic* CardFactoryLogic::Ins = nullptr;

CardFactoryLogic::CardFactoryLogic() : ember::Canvas("CardFactoryLogic", ember::CanvasMode::World) {
    Ins = this;
    // Over the cards: a bag lying on the table is never hidden under them.
    sortOrder = 5;
    SetLocalScale({GameConst::uiRootScale, GameConst::uiRootScale, 1});
    startCardFactory = AddChild<StartCardFactory>();
}

CardFactoryLogic::~CardFactoryLogic() {
    // Cleared only while it still points here, so destroying an old instance after a new one was
    // made leaves the new one reachable.
    if (Ins == this)
        Ins = nullptr;
}

// Returns a copy of the record's list. A missing record gives an empty list, which New takes as
// the sign to fall back to the ordinary draw.
std::vector<int> CardFactoryLogic::StartCards(int recordId) {
    auto cfg = CfgMgr::Instance
                   ? CfgMgr::Instance->Get<StartCardsCfg>(CfgType::StartCards, recordId)
                   : nullptr;
    if (!cfg) {
        ember::Log::ErrorOnce("StartCardsCfg record " + std::to_string(recordId) + " is missing");
        return {};
    }
    return cfg->CardList;
}

void CardFactoryLogic::StandardOutCardsList(const CardBagCfg& cfg, std::vector<int>& list) {
    // This check covers the normal draws alone; the special draws below still run when it fails.
    if (cfg.NormalOutAmount > 0 && TotalWeight(cfg.NormalOutList) <= 0) {
        // A bag with nothing to draw from throws nothing rather than stray cards.
        ember::Log::ErrorOnce("CardBagCfg " + std::to_string(cfg.id) + ": NormalOutList is empty");
    } else {
        for (int i = 0; i < cfg.NormalOutAmount; ++i)
            list.push_back(CardLogic::RandomCardFromSeedList(cfg.NormalOutList));
    }
    if (cfg.SpecialAmount <= 0)
        return;
    std::vector<CardAmount> candidates;
    // Ids below ConstID::Idea always stay in; from that id up a card counts as an idea and drops
    // out once it is learned.
    for (const CardAmount& c : cfg.SpecialList)
        if (c.cardId < ConstID::Idea || !IsGotIdea(c.cardId))
            candidates.push_back(c);
    // When every special card was a learned idea, the bag simply holds fewer cards.
    if (TotalWeight(candidates) <= 0)
        return;
    for (int i = 0; i < cfg.SpecialAmount; ++i)
        list.push_back(CardLogic::RandomCardFromSeedList(candidates));
}

// Chooses the content by bag number and by what the save says was already used, then drops the bag
// from the button's position. The once-only cases must be tested before the ordinary ones, and
// each marks itself used so that the next purchase takes another branch.
void CardFactoryLogic::New(int bagNum, CardBagItem* bagItem,
                           std::shared_ptr<const CardBagCfg> bagCfg, bool isShowRefresh) {
    if (!bagItem || !bagCfg)
        return;
    auto* save = LocalDataMgr::Ins;
    std::vector<int> list;
    if (bagNum == kSecondBag && save && !save->IsUsedSecondCardBag()) {
        StandardOutCardsList(*bagCfg, list);
        // Added on top of the draws: three normal draws and no special ones make four cards.
        list.push_back(SpecialCardId::Person);
        isShowRefresh = false;
        save->SetUsedSecondCardBag();
    } else if (bagNum == kSecondBag) {
        StandardOutCardsList(*bagCfg, list);
        // With at most one person left the bag may give a second one.
        if (GameDataMgr::Ins && GameDataMgr::Ins->personAmount < 2 && !list.empty()) {
            // The person weighs 1 beside the whole normal list: weights of 5 and 14 give w = 20,
            // and only a roll of 0 swaps it in. It replaces the last card, which may be a special
            // one, so the count stays the same.
            const int w = 1 + TotalWeight(bagCfg->NormalOutList);
            if (ember::Engine::Ins->random.Range(0, w) == 0)
                list.back() = SpecialCardId::Person;
        }
    } else if (bagNum == kFirstBag &&
               (TutorialState::Showing() || (save && !save->IsUsedFirstCardBag()))) {
        list = StartCards(kFirstBagRecord);
        // Without its fixed set (logged) the first bag is an ordinary one.
        if (list.empty())
            StandardOutCardsList(*bagCfg, list);
        isShowRefresh = false;
        // The save keeps nothing of the tutorial's game: it says so itself.
        if (save)
            save->SetUsedFirstCardBag();
    } else {
        StandardOutCardsList(*bagCfg, list);
    }
    ShowCardFactory(bagNum, bagItem->Position(), list, isShowRefresh);
}

CardFactory* CardFactoryLogic::ShowCardFactory(int bagNum, ember::Vec3 pos,
                                               const std::vector<int>& cardsList,
                                               bool isShowRefresh) {
    PlayEconomySound(AudioIndex::BuyCardBag);
    CardFactory* bag = GetFactory();
    bag->SetPosition({pos.x, pos.y, 0});
    bag->Show(bagNum, cardsList, isShowRefresh);
    // The tween may outlast the bag, so its callback holds a Ref and checks it instead of keeping
    // the raw pointer.
    ember::Ref<CardFactory> ref(bag);
    // With the default distance of 2.1 a bag bought at y = 5 comes to rest at y = 2.9.
    ember::Engine::Ins->tweens.Move(bag, {pos.x, pos.y - dropDistance, 0}, dropTime)
        .OnComplete([ref] {
            if (ref && TutorialWatch::Ins)
                TutorialWatch::Ins->OnBuyCardBag(ref.Get());
        });
    return bag;
}

// An inactive bag is a free one, so the caller must show what it gets before asking again, or the
// same object can be handed out twice.
CardFactory* CardFactoryLogic::GetFactory() {
    for (ember::Node* child : Children()) {
        auto* bag = dynamic_cast<CardFactory*>(child);
        if (bag && !bag->ActiveSelf())
            return bag;
    }
    auto* bag = AddChild<CardFactory>();
    bag->SetLocalScale(bag->initScale);
    bag->SetLocalRotation({0, 0, 0});
    return bag;
}

void CardFactoryLogic::ShowStartPack(bool show) {
    if (!startCardFactory)
        return;
    if (show)
        startCardFactory->Show(StartCards(kStartPackRecord));
    else
        startCardFactory->Hide();
}

void CardFactoryLogic::ClearTemp() {
    auto& engine = *ember::Engine::Ins;
    for (ember::Node* child : Children()) {
        if (auto* bag = dynamic_cast<CardFactory*>(child)) {
            // Routines and tweens stop before the bag goes back to the pool; otherwise an
            // unfinished throw or drop could carry on in a bag that is already reused.
            engine.routines.StopAll(bag);
            engine.tweens.KillAll(bag);
            bag->Deactivate();
        }
    }
    if (startCardFactory)
        startCardFactory->ClearTemp();
    if (RefreshOffer::Ins)
        RefreshOffer::Ins->Hide();
}

}  // namespace emberdeck
