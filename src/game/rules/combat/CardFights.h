// The fights as the table sees them (FightRules): each question goes to the
// fight it belongs to, the chase, the line fight or the hunt.
#pragma once

#include "game/core/Answering.h"
#include "game/rules/table/FightRules.h"

namespace emberdeck {

class CardFights : public FightRules {
public:
    void Action_MonsterMoveNearPerson(Card& card) override;
    void StopMonsterMoveCor(Card& card) override;
    void Action_AttackLockedEnemyList(Card& card) override;
    void StopMonsterAttackBindPersons(Card& card) override;
    void StopPersonAttackMonster(Card& card) override;
    void StopAttackAnimalCor(Card& card) override;

private:
    Answering<FightRules> answering_{this};
};

}  // namespace emberdeck
