// The strikes of a line fight: the monster strikes a random person of its row,
// every person of the row strikes the monster; the first person to find the
// monster dead kills it, and a monster whose row is gone chases again.
#pragma once

namespace emberdeck {

class Card;

class CardLineFight {
public:
    static void MonsterAttackBindPersons(Card& monster);
    static void StopMonsterAttackBindPersons(Card& monster);
    // delayTime: the person's first strike waits this much longer than its speed.
    static void PersonAttackMonster(Card& person, Card* monsterCard, float delayTime);
    static void StopPersonAttackMonster(Card& person);
};

}  // namespace emberdeck
