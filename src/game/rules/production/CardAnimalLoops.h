// What animals (and every card with an automatic production row) do on their
// own: hop about the table every few seconds, and make a card at intervals,
// free or penned in the animal house.
#pragma once

namespace emberdeck {

class Card;
struct CardCfg;

class CardAnimalLoops {
public:
    // Each does nothing for a card it does not concern.
    static void Action_AnimalJump(Card& card, const CardCfg& cardCfg);
    static void StopAnimalJump(Card& card);
    static void Action_AnimalAutoMade(Card& card, const CardCfg& cardCfg);
    static void StopAnimalAutoMade(Card& card);
    // Upright again, hopping and making its cards.
    static void ResetAnimalAutoState(Card* animalCard);
};

}  // namespace emberdeck
