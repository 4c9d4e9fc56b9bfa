// One strike of a fight (the lunge, the draw of the hit, the damage and its
// sounds), the cards a fighter may strike, and the end of a card's fight.
#pragma once

#include <functional>

namespace emberdeck {

class Card;

class CardStrike {
public:
    // How long a lunge onto the hit card takes, and its way back.
    static constexpr float kAttackMoveTime = 0.1f;

    // The attacker lunges onto the hit card, the hit is drawn, and call runs with
    // the hit card once the attacker is back.
    static void AttackOther(Card* attacker, Card* hiter, std::function<void(Card*)> call);
    static bool HasLivingEnemy(const Card& card);
    // One of the cards it fights, picked at random; null when none is left.
    static Card* RandomEnemy(const Card& card);
    // The card's fight is over: solid box, mark hidden, idle.
    static void CancelBattleState(Card& card);
    // The monster died in a line: every card it fought is out of the fight.
    static void KillMonster(Card* monster);
};

}  // namespace emberdeck
