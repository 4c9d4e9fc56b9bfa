// What the table asks of the fights without knowing them: a card shown on the
// table starts its chase and its fight loop, a stack whose work stops ends its
// fights, a card that leaves a fight stops its strikes. CardFights, in the
// combat rules, answers and fills Ins while it lives. With none a card never
// fights.
#pragma once

namespace emberdeck {

class Card;

class FightRules {
public:
    static inline FightRules* Ins = nullptr;

    // A monster walks after the locked person; other cards are left alone.
    virtual void Action_MonsterMoveNearPerson(Card& card) = 0;
    virtual void StopMonsterMoveCor(Card& card) = 0;
    // The fight loop a person or monster carries for its whole life.
    virtual void Action_AttackLockedEnemyList(Card& card) = 0;
    // The strikes of a line fight, of the monster and of one person.
    virtual void StopMonsterAttackBindPersons(Card& card) = 0;
    virtual void StopPersonAttackMonster(Card& card) = 0;
    // The hunt of this person (its prey is let go).
    virtual void StopAttackAnimalCor(Card& card) = 0;

protected:
    ~FightRules() = default;
};

}  // namespace emberdeck
