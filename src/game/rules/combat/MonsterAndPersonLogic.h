// Line fights: persons dropped on a monster leave their stack and stand in a row
// beside it, spreading right, left, right... and folding back at the table's
// edges; and the placing of a monster beside the person it seizes. Also keeps
// enemy lists mutual: every pairing and parting of two fighters goes through here.
#pragma once

#include "engine/core/Math.h"

namespace emberdeck {

class Card;

class MonsterAndPersonLogic {
public:
    MonsterAndPersonLogic();
    ~MonsterAndPersonLogic();
    MonsterAndPersonLogic(const MonsterAndPersonLogic&) = delete;
    MonsterAndPersonLogic& operator=(const MonsterAndPersonLogic&) = delete;
    static MonsterAndPersonLogic* Ins;

    float spaceTime = 0.3f;          // extra wait per place in the row before a first strike
    float personStandLength = 1.0f;  // distance between neighbours in a row

    // A stack made only of persons (or one person) dropped on a monster; true when
    // the fight started.
    bool MovePersonGroupToMonster(Card* personCard, Card* monsterCard);
    void MovePersonToMonster(Card* person, Card* monster);

    // Where the next person of the monster's row stands.
    ember::Vec3 GetPersonAttackPos(Card* monster, Card* person) const;
    // The first place of a row: one card below the monster, above it near the bottom edge.
    static ember::Vec3 GetFirstPersonAttackPos(const Card* target);
    // Where a monster stands beside the person it seized: on the side it came from.
    static ember::Vec3 GetMonsterAttackPos(const Card* person, ember::Vec3 monsterLastPos);
    void MoveMonsterToPersonCard(Card* person, Card* monster);

    // Whether other is among the cards owner fights.
    static bool InEnemyList(const Card* owner, const Card* other);
    // Makes the two cards each other's enemy (once).
    static void AddToEnemyList(Card* a, Card* b);
    // Parts the two cards on both sides.
    static void RemoveFromEnemyList(Card* a, Card* b);
    static Card* FindMinXPerson(const Card* monster);
    static Card* FindMaxXPerson(const Card* monster);
};

}  // namespace emberdeck
