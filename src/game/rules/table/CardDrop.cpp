// The drop of held cards (see CardDrop.h).
#include "game/rules/table/CardDrop.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/core/GameConst.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/rules/combat/CardHunt.h"
#include "game/rules/combat/MonsterAndPersonLogic.h"
#include "game/rules/combat/RecoverLifeLogic.h"
#include "game/rules/combat/TravelShopLogic.h"
#include "game/rules/economy/GoldBoxLogic.h"
#include "game/rules/economy/SellCardsLogic.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardTypeOf.h"
#include "game/rules/table/ProductionRules.h"

namespace emberdeck {

// Settles a released stack in a fixed order: a sale, then a bag purchase, when it lies over a top
// row button, otherwise the cards beneath it, and failing those the bare table. DropOnCardsUnder
// picks between joining an outlined stack and starting a fight, and JoinStack does the joining.
// Drop returns true when a sale or purchase has dealt with the cards, and Card::OnPointerUp then
// stops at once; false lets it finish its own tidying. clickDownGroupCard, the stack the cards
// were lifted from, was paused at the press, so the paths here must resume or stop its work.
bool CardDrop::Drop(Card& card) {
    // Only a release over a button of the top row goes to the top row: a card
    // at the table's top edge elsewhere is an ordinary drop and may stack.
    if (card.IsOverTopRowButton()) {
        bool isCanSell = false;
        if (SellCardsLogic::Ins && SellCardsLogic::Ins->TrySell(&card, isCanSell)) {
            card.StopClickDownRootAction();
            card.clickDownGroupCard.Reset();
            return true;
        }
        bool isCanBuy = false;
        if (GoldBoxLogic::Ins && GoldBoxLogic::Ins->TryBuyCardBag(&card, isCanBuy)) {
            // A gold box on a bag it cannot buy goes back onto the table.
            if (!isCanBuy && !card.IsDestroyed())
                CardLogic::LimitCardPos(&card);
            card.StopClickDownRootAction();
            card.clickDownGroupCard.Reset();
            return true;
        }
        // Neither the sale nor the bag took the cards, so they are put back within the table as an
        // ordinary loose stack, and false lets the release finish normally.
        card.BreakAnimalFromHouse();
        CardLogic::LimitCardPos(&card);
        card.StopClickDownRootAction();
    } else if (!DropOnCardsUnder(card)) {
        if (card.IsDestroyed())
            return false;
        card.BreakAnimalFromHouse();
        // The stack is passed as its own root, so its cards are matched among themselves now that
        // they lie apart from the rest. This can destroy the card, hence the second check before
        // it is touched again.
        if (card.Id() != SpecialCardId::Market && card.doingAction == CardAction::Idle)
            CardLogic::DoCardStackAction(card, &card);
        if (card.IsDestroyed())
            return false;
        // StopClickDownRootAction leaves a market alone, pause included, so the pause set at the
        // press has to be lifted here or the market would stay paused.
        Card* src = card.clickDownGroupCard.Get();
        if (src && src->Id() == SpecialCardId::Market)
            src->isSelfPause = false;
        CardLogic::LimitCardPos(&card);
    }
    return false;
}

// Returns true at the first card beneath that accepts the stack, in the order the overlap query
// gives them. For one card joining is tried before fighting, but a fight with an earlier card wins
// over an outlined stack later in the list.
bool CardDrop::DropOnCardsUnder(Card& card) {
    const auto& outlined = card.willStackRootCardList;
    for (auto& ref : card.CardsUnderHeldStack()) {
        Card* o = ref.Get();
        if (!o)
            continue;
        if (std::find(outlined.begin(), outlined.end(), ref) != outlined.end()) {
            if (BaseAudioMgr::ins)
                BaseAudioMgr::ins->Play(AudioIndex::StackInGroup);
            JoinStack(card, o);
            return true;
        }
        if (CardHunt::Action_TryAttackAnimal(&card, o) ||
            (MonsterAndPersonLogic::Ins &&
             MonsterAndPersonLogic::Ins->MovePersonGroupToMonster(&card, o))) {
            // When the target is the very stack the cards came from, its work is left to the
            // action just started.
            if (o != card.clickDownGroupCard.Get())
                card.StopClickDownRootAction();
            return true;
        }
    }
    card.PlayCardUpEmptyAudio();
    card.StopClickDownRootAction();
    return false;
}

void CardDrop::JoinStack(Card& card, Card* otherCard) {
    if (!otherCard)
        return;
    // The steps up to the recovery check are alternatives: the first that accepts the pair ends
    // the join, and nothing is stacked.
    if (CardLogic::Action_CombineDestroyCreateNew(&card, otherCard))
        return;
    if ((TravelShopLogic::Ins && TravelShopLogic::Ins->BuyCard(&card, otherCard)) ||
        (RecoverLifeLogic::Ins && RecoverLifeLogic::Ins->Recover(&card, otherCard)))
        return;
    if (ProductionRules* work = ProductionRules::Ins) {
        if (TypeOf(&card) == CardType::Animal)
            work->StopAnimalJump(card);
        if (TypeOf(otherCard) == CardType::Animal)
            work->StopAnimalJump(*otherCard);
    }

    // The cards go on top of the whole target stack, not on its root, so the parent link names the
    // topmost card while the group is joined through otherCard.
    Card* last = CardLogic::GetLastChildCard(otherCard);
    card.DisablePhysicsBox();
    card.SetAsLastCard(last);
    card.parentCard = last;
    card.ParentsAppendChild(otherCard);

    // The slide ends 0.1 seconds later, and either card may be destroyed by then. The references
    // let the callback notice that, where raw pointers would dangle.
    ember::Ref<Card> self(&card), target(otherCard);
    ember::Engine::Ins->tweens.LocalMove(&card, {0, GameConst::offsetY, 0}, 0.1f)
        .SetEase(ember::Ease::OutQuad)
        .OnComplete([self, target] {
            Card* c = self.Get();
            if (!c)
                return;
            // The card slides as a child of the card below, in local coordinates. Afterwards it
            // returns to the common root, and rotation and scale are set again because they were
            // relative to the former parent.
            if (c->cardsRoot)
                c->SetParent(c->cardsRoot, true);
            c->SetLocalRotation({});
            c->SetLocalScale(GameConst::cardInitScale);
            Card* o = target.Get();
            if (o)
                c->SetCurGroupCardsAtFront(o);
            if (o && o == c->clickDownGroupCard.Get()) {
                // Back onto the stack they came from: its work goes on where it was.
                o->isSelfPause = false;
            } else {
                // On a different stack the old work ends first, and only then is the grown target
                // matched for new work. If the target vanished during the slide, just the old work
                // is stopped.
                c->StopClickDownRootAction();
                if (o)
                    CardLogic::DoCardStackAction(*c, o);
            }
            // Cleared only now because the comparison above needs to know where the cards came
            // from.
            c->clickDownGroupCard.Reset();
        });
}

}  // namespace emberdeck
