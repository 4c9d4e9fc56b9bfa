// The chase: every monster walks after the one locked person in short steps and,
// once close enough, seizes it (out of its stack); then the monster and the
// locked person strike each other in the fight loop every person and monster
// carries for its whole life.
#pragma once

namespace emberdeck {

class Card;

class CardChase {
public:
    // A monster this close to the locked person seizes it.
    static constexpr float kMonsterAttackLength = 1;

    static void Action_MonsterMoveNearPerson(Card& monster);
    static void StopMonsterMoveCor(Card& monster);
    // Whether the locked person (or its stack) is under the player's finger; true
    // when no person is locked.
    static bool IsLockedPersonMoving();
    // The monster's distance to the locked person; 0 when none is locked.
    static float GetMonsterPersonDistance(const Card& monster);
    static void Do_MonsterAttackPerson(Card* monster, Card* person);
    // With no locked person the first person with hit points becomes it.
    static void MonstersLockAPerson();
    // The fight loop of a seized locked person and the monsters holding it; runs
    // for the card's whole life on persons and monsters.
    static void Action_AttackLockedEnemyList(Card& card);
    static void StopAttackLockedEnemyList(Card& card);
};

}  // namespace emberdeck
