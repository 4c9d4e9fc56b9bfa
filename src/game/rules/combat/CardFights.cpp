// The fights as the table sees them (see CardFights.h).
#include "game/rules/combat/CardFights.h"

#include "game/rules/combat/CardChase.h"
#include "game/rules/combat/CardHunt.h"
#include "game/rules/combat/CardLineFight.h"

namespace emberdeck {

// A card that is destroyed or no monster is left alone; a chase already running is stopped and
// begun anew, so one monster never runs two.
void CardFights::Action_MonsterMoveNearPerson(Card& card) {
    CardChase::Action_MonsterMoveNearPerson(card);
}

void CardFights::StopMonsterMoveCor(Card& card) {
    CardChase::StopMonsterMoveCor(card);
}

void CardFights::Action_AttackLockedEnemyList(Card& card) {
    CardChase::Action_AttackLockedEnemyList(card);
}

void CardFights::StopMonsterAttackBindPersons(Card& card) {
    CardLineFight::StopMonsterAttackBindPersons(card);
}

void CardFights::StopPersonAttackMonster(Card& card) {
    CardLineFight::StopPersonAttackMonster(card);
}

// More than a stop: prey the person still holds is let go, whereas the line fight's stops end only
// the routine.
void CardFights::StopAttackAnimalCor(Card& card) {
    CardHunt::StopAttackAnimalCor(card);
}

}  // namespace emberdeck
