// The drop of held cards (see CardDrop.h).
#include "game/rules/hand/CardDrop.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "game/config/CombineDestroyNewCfg.h"
#include "game/core/GameConst.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/kit/EffectMgr.h"
#include "game/rules/combat/CardHunt.h"
#include "game/rules/combat/MonsterAndPersonLogic.h"
#include "game/rules/combat/RecoverLifeLogic.h"
#include "game/rules/combat/TravelShopLogic.h"
#include "game/rules/economy/GoldBoxLogic.h"
#include "game/rules/economy/SellCardsLogic.h"
#include "game/rules/hand/CardDrag.h"
#include "game/rules/progress/AchieveMgr.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardTypeOf.h"
#include "game/rules/table/ProductionRules.h"
#include "game/rules/table/RecipeIndex.h"
#include "game/rules/table/StackSceneMgr.h"

namespace emberdeck {

namespace {

// Settles what becomes of released cards by trying the outcomes in a fixed order and stopping at
// the first that takes them. Drop splits on the place of release; DropOnCardsUnder walks the cards
// beneath and either sends an outlined one to JoinStack or offers the pair to hunting and
// fighting. JoinStack tries the two-card recipe, the shop and the altar before it links the cards,
// and completes the link in a tween callback. The steps share the hand's clickDownGroupCard, the
// stack the cards were lifted from, whose action is stopped or resumed according to the outcome.
// Cards can vanish along the way, hence the IsDestroyed checks and the Ref handles.
bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

bool CardDrop::Drop(CardDrag& drag, Card& card) {
    // Only a release over a button of the top row goes to the top row: a card
    // at the table's top edge elsewhere is an ordinary drop and may stack.
    if (CardDrag::IsOverTopRowButton(card)) {
        bool isCanSell = false;
        if (SellCardsLogic::Ins && SellCardsLogic::Ins->TrySell(&card, isCanSell)) {
            drag.StopClickDownRootAction();
            drag.clickDownGroupCard.Reset();
            return true;
        }
        bool isCanBuy = false;
        if (GoldBoxLogic::Ins && GoldBoxLogic::Ins->TryBuyCardBag(&card, isCanBuy)) {
            // A gold box on a bag it cannot buy goes back onto the table.
            if (!isCanBuy && !card.IsDestroyed())
                CardLogic::LimitCardPos(&card);
            drag.StopClickDownRootAction();
            drag.clickDownGroupCard.Reset();
            return true;
        }
        drag.BreakAnimalFromHouse(card);
        CardLogic::LimitCardPos(&card);
        drag.StopClickDownRootAction();
    } else if (!DropOnCardsUnder(drag, card)) {
        // The attempts made in DropOnCardsUnder may have used the card up even though none of them
        // took it, so it is looked at before it is touched again.
        if (card.IsDestroyed())
            return false;
        drag.BreakAnimalFromHouse(card);
        // The card is passed as its own root, so the held cards form a stack by themselves. A
        // Market card, or a card already busy with an action, starts nothing here.
        if (card.Id() != SpecialCardId::Market && card.doingAction == CardAction::Idle)
            CardLogic::DoCardStackAction(card, &card);
        // Asked a second time because the stack action just started may itself have removed the
        // card.
        if (card.IsDestroyed())
            return false;
        // A Market stack the cards were lifted from is released from its pause here, as the
        // callback in JoinStack does for a stack that gets its cards back.
        Card* src = drag.clickDownGroupCard.Get();
        if (src && src->Id() == SpecialCardId::Market)
            src->isSelfPause = false;
        CardLogic::LimitCardPos(&card);
    }
    return false;
}

bool CardDrop::DropOnCardsUnder(CardDrag& drag, Card& card) {
    const auto& outlined = drag.willStackRootCardList;
    for (auto& ref : CardDrag::CardsUnderHeldStack(card)) {
        Card* o = ref.Get();
        if (!o)
            continue;
        // Outlined stacks are tested before hunting and fighting, so a card that is both outlined
        // and a possible target is joined. The first card that accepts ends the walk, which makes
        // the order of the list matter.
        if (std::find(outlined.begin(), outlined.end(), ref) != outlined.end()) {
            if (BaseAudioMgr::ins)
                BaseAudioMgr::ins->Play(AudioIndex::StackInGroup);
            JoinStack(drag, card, o);
            return true;
        }
        // The monster move is tried only when the hunt has refused, since the or stops at the
        // first success.
        if (CardHunt::Action_TryAttackAnimal(&card, o) ||
            (MonsterAndPersonLogic::Ins &&
             MonsterAndPersonLogic::Ins->MovePersonGroupToMonster(&card, o))) {
            // When the target is the very stack the cards came from, its action is left alone;
            // otherwise that stack has lost its cards and its action is stopped.
            if (o != drag.clickDownGroupCard.Get())
                drag.StopClickDownRootAction();
            return true;
        }
    }
    CardDrag::PlayCardUpEmptyAudio(card);
    drag.StopClickDownRootAction();
    return false;
}

void CardDrop::JoinStack(CardDrag& drag, Card& card, Card* otherCard) {
    if (!otherCard)
        return;
    // Each of these outcomes returns before the cards are linked, so parentCard and the tween
    // below are reached only by cards that really stack.
    if (Action_CombineDestroyCreateNew(&card, otherCard))
        return;
    if ((TravelShopLogic::Ins && TravelShopLogic::Ins->BuyCard(&card, otherCard)) ||
        (RecoverLifeLogic::Ins && RecoverLifeLogic::Ins->Recover(&card, otherCard)))
        return;
    // Jumps are stopped on both sides before the link and the tween, so that an animal's own
    // movement does not compete with them.
    if (ProductionRules* work = ProductionRules::Ins) {
        if (TypeOf(&card) == CardType::Animal)
            work->StopAnimalJump(card);
        if (TypeOf(otherCard) == CardType::Animal)
            work->StopAnimalJump(*otherCard);
    }

    // Read before linking, as afterwards the end of the stack would be the held cards themselves.
    // With B last in the stack of A, dropping C gives last = B: C gets B as its parent, while A
    // stays the target for the stack action.
    Card* last = CardLogic::GetLastChildCard(otherCard);
    card.DisablePhysicsBox();
    card.SetAsLastCard(last);
    card.parentCard = last;
    card.ParentsAppendChild(otherCard);

    // The stack they came from is the one of this drop, whatever a later press
    // picks up before the cards have settled.
    ember::Ref<Card> self(&card), target(otherCard), source = drag.clickDownGroupCard;
    // The move takes 0.1 seconds, and either card may be destroyed in that time. The callback
    // therefore holds Refs and asks each one again instead of keeping raw pointers or the drag.
    ember::Engine::Ins->tweens.LocalMove(&card, {0, GameConst::offsetY, 0}, 0.1f)
        .SetEase(ember::Ease::OutQuad)
        .OnComplete([self, target, source] {
            Card* c = self.Get();
            if (!c)
                return;
            if (c->cardsRoot)
                c->SetParent(c->cardsRoot, true);
            c->SetLocalRotation({});
            c->SetLocalScale(GameConst::cardInitScale);
            Card* o = target.Get();
            if (o)
                c->SetCurGroupCardsAtFront(o);
            // The test of o comes first because two vanished cards would both read as null and
            // pass for the same stack.
            if (o && o == source.Get()) {
                // Back onto the stack they came from: its work goes on where it was.
                o->isSelfPause = false;
            } else {
                // The old stack is stopped before the new one starts, and the new one starts only
                // now that the card has landed.
                CardDrag::StopClickDownRootAction(source.Get());
                if (o)
                    CardLogic::DoCardStackAction(*c, o);
            }
        });
}

// Two lone cards of a destroy-and-create recipe become the new card.
bool CardDrop::Action_CombineDestroyCreateNew(Card* clickCard, Card* rootCard) {
    if (!CardLogic::IsSingleCard(clickCard) || !CardLogic::IsSingleCard(rootCard))
        return false;
    RecipeIndex* index = RecipeIndex::Ins;
    auto row = index ? index->MatchCombineDestroyNew(clickCard->Id(), rootCard->Id()) : nullptr;
    if (!row)
        return false;

    // The root is marked busy while the new card is made, and goes back to Idle before the old
    // cards are taken away.
    rootCard->doingAction = CardAction::CombineDestroyNew;
    const std::optional<int> newId = CardLogic::TryRandomCardFromSeedList(row->NewCard);
    StackSceneMgr* scene = StackSceneMgr::Ins;
    if (EffectMgr::Ins)
        EffectMgr::Ins->ShowSmokeEffect(clickCard->Position(), false);
    // An empty pool (logged by the draw) makes nothing rather than a dead person card.
    if (scene && newId)
        scene->CreateANewCard(rootCard->Position(), *newId, nullptr);
    rootCard->doingAction = CardAction::Idle;

    // These reports go by the cards named in the recipe row, not by which card was drawn.
    if (Contains(row->CardList, SpecialCardId::Wolf) && TaskMgr::Ins)
        TaskMgr::Ins->WolfChangeToMan();
    if (Contains(row->CardList, SpecialCardId::BaoXiang)) {
        if (TaskMgr::Ins)
            TaskMgr::Ins->OpenBaoXiang();
        if (AchieveMgr::Ins)
            AchieveMgr::Ins->OpenBaoXiang();
    }
    if (CardLifeLogic* life = CardLifeLogic::Ins) {
        // Removing the first card may take the second with it, so the root is held by a Ref and
        // looked at again before its own removal.
        ember::Ref<Card> target(rootCard);
        life->BreakACardFromGroup(clickCard, true, true, nullptr);
        if (target)
            life->BreakACardFromGroup(target.Get(), true, true, nullptr);
    }
    return true;
}

}  // namespace emberdeck
