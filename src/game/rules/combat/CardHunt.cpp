// The hunt (see CardHunt.h).
#include "game/rules/combat/CardHunt.h"

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "game/config/CardCfg.h"
#include "game/rules/combat/CardDeaths.h"
#include "game/rules/combat/CardStrike.h"
#include "game/rules/combat/FightWait.h"
#include "game/rules/combat/MonsterAndPersonLogic.h"
#include "game/rules/production/CardAnimalLoops.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardTypeOf.h"

namespace emberdeck {

namespace {

// The hunter stands beside its prey this long before its first strike.
constexpr float kBeginAttackWaitTime = 0.5f;

// The hunter's side of a finished hunt: a card on the table again.
void EndHunt(Card* person) {
    person->ShowAttackIcon(false);
    person->RecoverPhysicsBox();
    if (person->cardRigBody)
        person->cardRigBody->SetVelocity({});
    person->doingAction = CardAction::Idle;
    person->attackAnimal.Reset();
}

ember::Routine AttackAnimal_Cor(Card* person) {
    for (FightWait w(*person, kBeginAttackWaitTime, true); !w.Over();)
        co_await ember::NextFrame{};
    while (true) {
        Card* animal = person->attackAnimal.Get();
        if (!animal) {
            // The animal went another way (sold with a stack, eaten...): the hunt is over.
            EndHunt(person);
            co_return;
        }
        if (animal->blood <= 0) {
            EndHunt(person);
            CardDeaths::KillNotManCard(animal);
            co_return;
        }
        while (!ActionTime::NextStepCounts(*person))
            co_await ember::NextFrame{};
        CardStrike::AttackOther(person, animal, nullptr);
        for (FightWait w(*person, CardStrike::kAttackMoveTime, true); !w.Over();)
            co_await ember::NextFrame{};
        Card* still = person->attackAnimal.Get();
        if (still && still->blood > 0)
            for (FightWait w(*person, person->cfg->AttackSpeed, true); !w.Over();)
                co_await ember::NextFrame{};
    }
}

}  // namespace

bool CardHunt::Action_TryAttackAnimal(Card* personCard, Card* animalCard) {
    if (!personCard || !animalCard || personCard->IsDestroyed() || animalCard->IsDestroyed())
        return false;
    if (TypeOf(personCard) != CardType::Person || TypeOf(animalCard) != CardType::Animal)
        return false;
    if (!CardLogic::IsSingleCard(personCard) || !CardLogic::IsSingleCard(animalCard) ||
        animalCard->doingAction == CardAction::AnimalHitByPerson)
        return false;

    StopAttackAnimalCor(*personCard);
    personCard->attackAnimal = animalCard;
    animalCard->animalHitPerson = personCard;
    personCard->doingAction = CardAction::PersonAttackAnimal;
    animalCard->doingAction = CardAction::AnimalHitByPerson;
    CardAnimalLoops::StopAnimalJump(*animalCard);
    CardAnimalLoops::StopAnimalAutoMade(*animalCard);

    personCard->SetPosition(MonsterAndPersonLogic::GetFirstPersonAttackPos(animalCard));
    // Hunter and prey stay where the hunt put them, as the fighters of a line do: out
    // of the push-apart, which would part them from a card lying on the hunter's spot
    // and at every lunge of the hunter onto its prey.
    personCard->JustSetKinematic();
    animalCard->JustSetKinematic();
    personCard->ShowAttackIcon(true);
    animalCard->ShowAttackIcon(true);
    personCard->RecoverBlood(personCard->cfg->Blood);
    animalCard->RecoverBlood(animalCard->cfg->Blood);

    personCard->attackAnimalCor = Card::Routines().Start(personCard, AttackAnimal_Cor(personCard));
    return true;
}

void CardHunt::StopAttackAnimalCor(Card& person) {
    Card::Routines().StopAndForget(person.attackAnimalCor);
    // A hunt stopped before the prey died lets the prey go: left hunted it could
    // never be picked up nor hunted again.
    Card* animal = person.attackAnimal.Get();
    if (!animal)
        return;
    person.attackAnimal.Reset();
    person.ShowAttackIcon(false);
    if (animal->animalHitPerson.Get() == &person &&
        animal->doingAction == CardAction::AnimalHitByPerson) {
        animal->animalHitPerson.Reset();
        animal->doingAction = CardAction::Idle;
        animal->ShowAttackIcon(false);
        animal->RecoverPhysicsBox();
        if (animal->blood > 0)
            CardAnimalLoops::ResetAnimalAutoState(animal);
    }
}

}  // namespace emberdeck
