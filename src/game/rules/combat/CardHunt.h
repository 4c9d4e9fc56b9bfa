// The hunt: a lone person dropped on a lone animal stands beside it and strikes
// it until it dies; the animal never strikes back.
#pragma once

namespace emberdeck {

class Card;

class CardHunt {
public:
    // True when the hunt started.
    static bool Action_TryAttackAnimal(Card* personCard, Card* animalCard);
    // Ends the person's hunt; a prey still alive is let go.
    static void StopAttackAnimalCor(Card& person);
};

}  // namespace emberdeck
