// Making, counting and destroying cards; taking cards out of stacks and
// rebuilding stacks (see CardLifeLogic.h).
#include "game/rules/table/CardLifeLogic.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"
#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardMesh.h"
#include "game/rules/table/CardPlace.h"
#include "game/rules/table/CardTemplate.h"
#include "game/rules/table/FightRules.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/table/GoldPurse.h"
#include "game/rules/table/ProductionRules.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

// Creates and destroys table cards and keeps the shared totals in step with them. cardsList holds
// the cards on the table; New adds to it and JustDestroyACard removes from it, and both then
// refresh crowding, raise OnUpdateCard and pass the card through CountData with opposite signs. A
// stack is a root whose childCardsList runs from bottom to top, and ResetGroupCards rebuilds links
// and positions from that list. Taking a card out therefore means editing the list, calling
// ResetGroupCards, and only then destroying or moving the card.
CardLifeLogic* CardLifeLogic::Ins = nullptr;

namespace {}  // namespace

// CardMesh receives the address of cardsList, not a copy, so it sees later additions and removals
// without being told.
CardLifeLogic::CardLifeLogic(ember::Engine& engine, ember::Node* root)
    : cardsRoot(root), engine_(engine) {
    Ins = this;
    CardMesh::tableCards = &cardsList;
    // A language change mid-game: every card on the table speaks the new language
    // at once, not only the ones made afterwards.
    EventClass::OnFinishLoadCfgs.Add([this] {
        for (Card* card : cardsList)
            if (card)
                card->RefreshLanguage();
    });
}

// Both globals are cleared only if they still point here, so a successor created before this
// object is destroyed keeps its own registration.
CardLifeLogic::~CardLifeLogic() {
    if (Ins == this)
        Ins = nullptr;
    if (CardMesh::tableCards == &cardsList)
        CardMesh::tableCards = nullptr;
}

// Returns null in two cases callers must expect: an id that is not in the card table, and gold,
// which goes into the purse instead. The unknown id is rejected before the sound plays. Cards
// restored from the local cache are made silently.
Card* CardLifeLogic::New(ember::Vec3 initPos, int cardId, const CardData* cardData,
                         bool isFromLocalCache) {
    std::shared_ptr<const CardCfg> cfg;
    if (cardId != SpecialCardId::Gold) {
        if (CfgMgr::Instance)
            cfg = CfgMgr::Instance->Get<CardCfg>(CfgType::Card, cardId);
        if (!cfg) {
            // A configuration fault: the id names no card; nothing is made.
            ember::Log::Error("CardLifeLogic.New: card id " + std::to_string(cardId) +
                              " is not in the card table; no card made");
            return nullptr;
        }
    }
    if (!isFromLocalCache && BaseAudioMgr::ins)
        BaseAudioMgr::ins->Play(AudioIndex::CreateCard);
    if (cardId == SpecialCardId::Gold) {
        // Gold is a number, not a card.
        if (GoldPurse::Ins)
            GoldPurse::Ins->TakeGold(1);
        return nullptr;
    }

    Card* card = cardsRoot->AddChild<Card>();
    card->cardsRoot = cardsRoot;
    CardTemplate::Build(engine_, *card);
    card->SetLocalScale(GameConst::cardInitScale);
    card->SetLocalRotation({});
    card->SetPosition(initPos);
    card->SetAsLastSibling();
    card->SetActive(true);
    card->ShowCardBack();
    card->SetName(std::to_string(cardId));
    // Must come before CountData, which does nothing for a card without cfg and reads the food
    // left on it.
    card->Show(cfg, cardData);

    if (cardId == SpecialCardId::GoldBox)
        goldBoxCard = card;
    CountData(*card, true);
    cardsList.push_back(card);
    UpdateCrowding();
    // UpdateCrowding tells the cards only when the state flips, so a card added to an already
    // crowded table would otherwise never hear of it.
    card->SetTableCrowded(crowded_);
    EventClass::OnUpdateCard.Invoke();
    if (LocalDataMgr::Ins)
        LocalDataMgr::Ins->baiKeHasCard.Append(cardId);

    EventClass::OnCardMade.Invoke(cardId);
    return card;
}

// Without a live instance the count is 0 and pred is not called.
int CardLifeLogic::CountLiveCards(const std::function<bool(const Card&)>& pred) {
    int n = 0;
    if (Ins)
        for (const Card* c : Ins->cardsList)
            if (c && !c->IsDestroyed() && pred(*c))
                ++n;
    return n;
}

// Does not repair the stack the card belongs to; BreakACardFromGroup relinks the others first and
// then calls this. A second call on a destroyed card returns at once, so the totals are not
// reduced twice.
void CardLifeLogic::JustDestroyACard(Card* card) {
    if (!card || card->IsDestroyed())
        return;
    // The card leaves the list before crowding is worked out and listeners are told, so they
    // already see the table without it.
    auto it = std::find(cardsList.begin(), cardsList.end(), card);
    if (it != cardsList.end())
        cardsList.erase(it);
    UpdateCrowding();
    EventClass::OnUpdateCard.Invoke();
    if (card->cfg)
        CountData(*card, false);
    if (GameDataMgr::Ins && GameDataMgr::Ins->lockedPerson == card)
        GameDataMgr::Ins->lockedPerson.Reset();

    PartFromFights(card);
    // A hunter that goes lets its prey go; the hunter of a prey that goes sees it at its next
    // strike.
    if (FightRules::Ins)
        FightRules::Ins->StopAttackAnimalCor(*card);

    // A card sliding onto this one is its child object for a moment; it must not
    // go down with it.
    std::vector<Card*> riders;
    // The riders are gathered first because SetParent changes the list of children being walked.
    for (ember::Node* child : card->Children())
        if (auto* c = dynamic_cast<Card*>(child))
            riders.push_back(c);
    for (Card* c : riders)
        c->SetParent(cardsRoot, true);

    engine_.world.Destroy(card);
}

// Ends the fights from both sides. An opponent with other enemies left keeps fighting: if a
// monster faces two persons and one is destroyed, nothing else changes for it, but once the second
// goes its list is empty and it sets out after people again.
void CardLifeLogic::PartFromFights(Card* card) {
    // Works on a copy because the card's own list is emptied before the loop, so code called from
    // the loop no longer finds the card in a fight.
    const std::vector<ember::Ref<Card>> enemies = card->enemyList;
    card->enemyList.clear();
    for (auto& enemyRef : enemies) {
        Card* e = enemyRef.Get();
        if (!e)
            continue;
        std::erase_if(e->enemyList, [card](const ember::Ref<Card>& r) { return !r || r == card; });
        if (e->enemyList.empty()) {
            e->ShowAttackIcon(false);
            e->RecoverPhysicsBox();
            if (e->doingAction == CardAction::PersonAttackMonster)
                e->doingAction = CardAction::Idle;
            if (FightRules::Ins) {
                FightRules::Ins->StopPersonAttackMonster(*e);
                if (e->cfg && e->cfg->cardType == CardType::Monster)
                    FightRules::Ins->Action_MonsterMoveNearPerson(*e);
            }
        }
    }
}

// Only food cards feed the counter, and each with what is left on it: the player
// trusts the counter to say whether the year's meal will go round.
static bool CountsAsFood(const CardCfg& cfg) {
    // The configured ProvideFood decides whether a card counts, not what is left on it. A food
    // card eaten down to 0 still qualifies and simply contributes 0.
    return cfg.cardType == CardType::Food && cfg.ProvideFood >= 1;
}

// The sign s turns one set of rules into both adding and removing, so the totals cancel out. A
// person with CostFood 2 gives 1 and 2 when added, and -1 and -2 when removed.
void CardLifeLogic::CountData(const Card& card, bool isAdd) {
    GameDataMgr* data = GameDataMgr::Ins;
    if (!data || !card.cfg)
        return;
    const CardCfg& cfg = *card.cfg;
    const int s = isAdd ? 1 : -1;
    data->AddCardsAmount(s);
    if (cfg.cardType == CardType::Person || cfg.id == SpecialCardId::Baby)
        data->AddPersonAmount(s, cfg.CostFood * s);
    if (cfg.id == SpecialCardId::FaZhen || cfg.id == SpecialCardId::BigFaZhen)
        data->AddCardLimitAmount(cfg.Priority * s);
    // Uses the food left on this card, not the configured amount. A card with 3 left takes 3 off
    // the counter when destroyed, because LeaveFoodOn has already subtracted the part that was
    // eaten.
    if (CountsAsFood(cfg))
        data->AddFoodAmount(std::max(card.provideFood, 0) * s);
    if (cfg.cardType == CardType::Idea) {
        LocalDataMgr* local = LocalDataMgr::Ins;
        // The record decides: a destroyed idea card never forgets its idea.
        if (!local || !local->ideasData.IsGotIdea(cfg.id)) {
            if (local)
                local->ideasData.AppendIdea(cfg.id);
            if (CfgMgr::Instance && CfgMgr::Instance->cardTreeCfgDic.ContainsKey(cfg.Priority))
                EventClass::OnUnlockTreeCard.Invoke(cfg.Priority);
            EventClass::OnGotNewIdea.Invoke(cfg.id);
        }
    }
}

// Changes the card and the food counter together. Going from 5 to 2 gives eaten = 3 and lowers the
// counter by 3; destroying the card later removes the remaining 2, so exactly 5 leave in all.
// Setting provideFood without this would leave the counter wrong. A negative left is treated as 0.
void CardLifeLogic::LeaveFoodOn(Card* food, int left) {
    if (!food || food->IsDestroyed())
        return;
    left = std::max(left, 0);
    const int eaten = std::max(food->provideFood, 0) - left;
    food->UpdateProvideFood(left);
    if (food->cfg && CountsAsFood(*food->cfg) && GameDataMgr::Ins)
        GameDataMgr::Ins->AddFoodAmount(-eaten);
}

void CardLifeLogic::DestroyACardSelf(Card* card) {
    BreakACardFromGroup(card, true, true, nullptr);
}

// Takes one card out and keeps the rest as a stack. A card with a groupCard is a member, and those
// above it close the gap; a card without one is a root or stands alone. With isDestroy set, the
// function returns before the slide and call is never run.
void CardLifeLogic::BreakACardFromGroup(Card* breakCard, bool isNeedStopRootAction, bool isDestroy,
                                        std::function<void()> call) {
    if (!breakCard || breakCard->IsDestroyed())
        return;
    if (Card* root = breakCard->groupCard.Get()) {
        // Work belongs to the root of a stack, so it is stopped there even when a member is the
        // one leaving.
        if (isNeedStopRootAction && ProductionRules::Ins)
            ProductionRules::Ins->StopRootAction(root);
        auto& list = root->childCardsList;
        std::erase_if(list, [breakCard](const ember::Ref<Card>& r) { return r == breakCard; });
        ResetGroupCards(root);
    } else {
        if (isNeedStopRootAction && ProductionRules::Ins)
            ProductionRules::Ins->StopRootAction(breakCard);
        auto& list = breakCard->childCardsList;
        std::erase_if(list, [](const ember::Ref<Card>& r) { return !r; });
        if (!list.empty()) {
            // The lowest remaining member becomes the new root. With root A and members B, C, D,
            // taking A out leaves B as root with C and D. Dead references were erased just above,
            // so the pointers used here are not null.
            Card* first = list.front().Get();
            first->groupCard.Reset();
            first->parentCard.Reset();
            first->childCardsList.clear();
            for (size_t i = 1; i < list.size(); ++i) {
                list[i]->groupCard = first;
                first->childCardsList.push_back(list[i]);
            }
            ResetGroupCards(first);
        }
    }
    if (isDestroy) {
        JustDestroyACard(breakCard);
        return;
    }
    // The card is made a stack of its own before it moves, and its physics box is off during the
    // 0.1 second slide. Anything that must wait for the landing belongs in call.
    breakCard->parentCard.Reset();
    breakCard->groupCard.Reset();
    breakCard->childCardsList.clear();
    breakCard->DisablePhysicsBox();
    ember::Vec3 to = GetCardLeftOrRightNearPos(breakCard->Position());
    auto tween = engine_.tweens.Move(breakCard, to, 0.1f).SetEase(ember::Ease::OutQuad);
    if (call)
        tween.OnComplete(std::move(call));
}

// Steps one card width right unless that would bring the centre within half a card of the region's
// right edge, and left otherwise. With width 2 and the edge at 10 the limit is 9: x = 6 goes to 8,
// while x = 7 would reach 9 and goes to 5.
ember::Vec3 CardLifeLogic::GetCardLeftOrRightNearPos(ember::Vec3 p) const {
    const float w = GameConst::cardSizeX;
    if (p.x + w < GameConst::gameRegionRightX - 0.5f * w)
        return {p.x + w, p.y, 0};
    return {p.x - w, p.y, 0};
}

// Rebuilds a stack from the order of childCardsList, lowest first. It must run after the list is
// edited, since the parent and group links, positions, drawing order and collider all follow from
// it.
void CardLifeLogic::ResetGroupCards(Card* baseCard) {
    if (!baseCard)
        return;
    auto& list = baseCard->childCardsList;
    std::erase_if(list, [](const ember::Ref<Card>& r) { return !r; });
    Card* prev = baseCard;
    for (auto& ref : list) {
        Card* c = ref.Get();
        c->parentCard = prev;
        c->groupCard = baseCard;
        if (c->Parent() != cardsRoot)
            c->SetParent(cardsRoot, true);
        // Each position is derived from the card below, so the loop has to run upwards with prev
        // already placed. Moving to the last sibling in the same order keeps higher cards in
        // front.
        c->SetPosition(prev->TransformPoint({0, GameConst::offsetY, 0}));
        c->SetAsLastSibling();
        prev = c;
    }
    // Only the root's collider is resized, to cover the members; a list left empty passes 0.
    CardPlace::ChangeCardColliderSize(baseCard->cardCollider, static_cast<int>(list.size()));
    baseCard->RecoverPhysicsBox();
}

// The first entry becomes the root, and if it yields no card the rest are not created. A later
// entry that yields none is skipped and the stack closes over it. Member positions from the data
// last only until ResetGroupCards lays them out from the root.
Card* CardLifeLogic::BuildGroup(const std::vector<CardData>& list, bool withData,
                                bool isFromLocalCache) {
    if (list.empty())
        return nullptr;
    Card* root = New(list[0].pos, list[0].id, withData ? &list[0] : nullptr, isFromLocalCache);
    if (!root)
        return nullptr;
    root->ShowCardUI();
    for (size_t i = 1; i < list.size(); ++i) {
        Card* c = New(list[i].pos, list[i].id, withData ? &list[i] : nullptr, isFromLocalCache);
        if (!c)
            continue;
        c->ShowCardUI();
        c->DisablePhysicsBox();
        root->childCardsList.push_back(c);
    }
    ResetGroupCards(root);
    return root;
}

// Animals laid into an animal house sit still in it.
void CardLifeLogic::StopAnimalHouseJumps(Card* root) {
    if (root->Id() != SpecialCardId::AnimalHouse)
        return;
    for (auto& c : root->childCardsList)
        if (c && ProductionRules::Ins)
            ProductionRules::Ins->StopAnimalJump(*c);
}

// Restores a stack with its saved data and sets it working. Matching can destroy the root, in
// which case null is returned, so a caller must not take null to mean that nothing was made.
Card* CardLifeLogic::CreateCardGroupByData(const std::vector<CardData>& groupCardsList,
                                           bool isFromLocalCache) {
    Card* root = BuildGroup(groupCardsList, true, isFromLocalCache);
    if (!root)
        return nullptr;
    // A restored monster door keeps counting down on its own; no recipe applies to it.
    if (root->Id() != SpecialCardId::MonsterDoor && ProductionRules::Ins)
        ProductionRules::Ins->DoCardStackAction(*root, root);
    if (root->IsDestroyed())
        return nullptr;
    // Matching the restored stack stopped everything on its root, a monster's chase
    // with it; a restored monster goes hunting again.
    if (FightRules::Ins)
        FightRules::Ins->Action_MonsterMoveNearPerson(*root);
    // Runs after the matching, so that animal jumps started by it are stopped as well.
    StopAnimalHouseJumps(root);
    return root;
}

// Builds fresh cards from ids and positions alone, ignoring other saved data, and passes true for
// the cache flag to keep them silent. No recipe is matched and no monster is sent hunting.
Card* CardLifeLogic::CreateTutorialCard(const std::vector<CardData>& groupCardsList) {
    Card* root = BuildGroup(groupCardsList, false, true);
    if (!root)
        return nullptr;
    StopAnimalHouseJumps(root);
    return root;
}

// Expects cardsList to be up to date already. Cards are told only when the threshold is crossed,
// which spares a pass over the whole table at each creation or removal.
void CardLifeLogic::UpdateCrowding() {
    const bool crowded = GameConst::TableCrowded(LiveCardCount());
    if (crowded == crowded_)
        return;
    crowded_ = crowded;
    for (Card* c : cardsList)
        c->SetTableCrowded(crowded_);
}

// Forgets the cards without destroying them or adjusting the totals in GameDataMgr. The crowded
// flag is reset directly because no listed card remains to be told.
void CardLifeLogic::ClearTemp() {
    cardsList.clear();
    crowded_ = false;
    EventClass::OnUpdateCard.Invoke();
}

}  // namespace emberdeck
