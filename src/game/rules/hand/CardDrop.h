// The drop of held cards, asked in one place and in this order. Over a button of
// the top row: a sale on the sell button, or a card bag bought with the gold box;
// anything else there goes back onto the table. Over the table, each card under
// the held ones in turn: an outlined stack is joined (two lone cards of a recipe
// make a new one instead, a card given to the travel shop buys, one laid on the
// altar revives); a person on an animal hunts it; persons on a monster fight it.
// On nothing the held cards lie where they were let go and may start a recipe of
// their own.
#pragma once

#include "game/core/Answering.h"
#include "game/rules/hand/DropRules.h"

namespace emberdeck {

class CardDrop : public DropRules {
public:
    bool Drop(CardDrag& drag, Card& card) override;

private:
    // False when nothing under the held cards takes them.
    bool DropOnCardsUnder(CardDrag& drag, Card& card);
    // The held cards join the stack of target, or what target's card does with them.
    void JoinStack(CardDrag& drag, Card& card, Card* target);
    // Two lone cards of a destroy-and-create recipe become the new card; false when
    // no such recipe joins them.
    static bool Action_CombineDestroyCreateNew(Card* clickCard, Card* rootCard);
    Answering<DropRules> answering_{this};
};

}  // namespace emberdeck
