// The player's drag of cards on the table. A press picks a card up with everything
// on it (cut from the stack it lay in) and outlines the stacks it could join; the
// drag carries it with the pointer and marks the stack it would join now, or
// lights the top row's button it is over; the release ends the drag and hands the
// held cards to the drop (DropRules), which decides what letting go means.
//
// There is one hand: what it took, the stack that came from and what is outlined
// are kept here, not on the cards, until the next press. Made by the Game for each
// game; the card hands its pointer events over through DragRules.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/Answering.h"
#include "game/rules/table/DragRules.h"

namespace emberdeck {

class Card;

class CardDrag : public DragRules {
public:
    CardDrag();
    ~CardDrag();
    CardDrag(const CardDrag&) = delete;
    CardDrag& operator=(const CardDrag&) = delete;
    static CardDrag* Ins;

    void OnPointerDown(Card& card) override;
    void OnDrag(Card& card) override;
    void OnPointerUp(Card& card) override;
    void LetGo(Card& card) override;

    // ---- what the hand holds, from a press until the next ----
    ember::Ref<Card> clickDownGroupCard;                  // the root of the stack it came from
    std::vector<ember::Ref<Card>> willStackRootCardList;  // the outlined roots
    ember::Ref<Card> landingMark;  // the stack marked as the landing place while held

    // A card that stays where it is: a monster, the monster door, a card in a
    // fight or a hunt.
    static bool IsDisableMove(const Card* card);

    // Outlines every root or lone card the held stack of clickCard could join: the
    // stacks at rest (and the one it came from) that pass the outline rule.
    void FindCanStackCardsGroup(Card* clickCard);
    void AddWillStackRootCardList(Card* rootCard);
    void ClearWillStackRootCardList();
    // Takes the outlines and the landing mark off every outlined stack.
    void HideAllLineBorder();
    // Moves the landing mark to target (none clears it).
    void MoveLandingMark(Card* target);
    // The outlined stack the held cards of card would join if let go now, or none.
    Card* LandingTarget(Card& card);
    // The roots and lone cards under the held stack of card, in the order the drop
    // tries them.
    static std::vector<ember::Ref<Card>> CardsUnderHeldStack(Card& card);
    // Whether card, held at the top edge, lies over one of the top row's buttons
    // (the sell button or a shown card bag button); only then does its drop go to
    // the top row instead of the table.
    static bool IsOverTopRowButton(const Card& card);

    // The stack the held cards came from stops its work and is no longer paused;
    // the market keeps selling what is left on it.
    static void StopClickDownRootAction(Card* source);
    void StopClickDownRootAction() { StopClickDownRootAction(clickDownGroupCard.Get()); }
    // Animals put down never stay piled on each other, and an animal left alone
    // (the one put down, or the one it came from) hops and makes its cards again.
    void BreakAnimalFromHouse(Card& card);

    // The outline of card's stack (on its top card) on or off; off takes it off
    // every card of the stack.
    static void ShowOutLine(Card* card, bool isShow);
    // Marks card's stack (its top card) as the one the held cards would join now,
    // apart from the other outlined stacks; false puts the plain outline back.
    static void ShowLandingMark(Card* card, bool isShow);
    // The sell button and the card bags stop pulsing for this drag.
    static void StopHudHighlights();
    static void PlayClickDownAudio(const Card& card);
    static void PlayCardUpEmptyAudio(const Card& card);

private:
    ember::Ref<Card> taken_;        // the card a press picked up, until its release
    ember::Vec3 beginMovePos_;      // the pointer's point on the drag plane at the press
    ember::Vec3 beginDownCardPos_;  // where the taken card lay then
    Answering<DragRules> answering_{this};
};

}  // namespace emberdeck
