// The strikes of a line fight (see CardLineFight.h).
#include "game/rules/combat/CardLineFight.h"

#include "game/config/CardCfg.h"
#include "game/rules/combat/CardDeaths.h"
#include "game/rules/combat/CardStrike.h"
#include "game/rules/combat/FightWait.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/FightRules.h"

namespace emberdeck {

namespace {

// The monster rests one AttackSpeed before its first strike and again between strikes, for as long
// as an enemy with hit points remains.
ember::Routine MonsterAttackBindPersons_Cor(Card* m) {
    for (FightWait w(*m, m->cfg->AttackSpeed); !w.Over();)
        co_await ember::NextFrame{};
    while (CardStrike::HasLivingEnemy(*m)) {
        while (!ActionTime::NextStepCounts(*m))
            co_await ember::NextFrame{};
        // The list may have changed during the wait above, so there may be nobody left to pick.
        if (Card* target = CardStrike::RandomEnemy(*m)) {
            // Runs when the lunge ends, after a miss as well as a hit, hence the test of hit
            // points.
            CardStrike::AttackOther(m, target, [](Card* hit) {
                if (hit->blood <= 0)
                    CardDeaths::KillPerson(hit);
            });
        }
        // Damage falls only at the end of the lunge, so the wait comes before asking who still
        // lives.
        for (FightWait w(*m, CardStrike::kAttackMoveTime); !w.Over();)
            co_await ember::NextFrame{};
        if (CardStrike::HasLivingEnemy(*m))
            for (FightWait w(*m, m->cfg->AttackSpeed); !w.Over();)
                co_await ember::NextFrame{};
    }
    if (!m->HasEnemy()) {
        // The row is gone: the monster won and goes hunting again.
        m->doingAction = CardAction::Idle;
        m->ShowAttackIcon(false);
        if (FightRules::Ins)
            FightRules::Ins->Action_MonsterMoveNearPerson(*m);
    }
}

// The monster is held by Ref because another of the row may kill it during a wait. The delay
// lengthens the first wait only: with AttackSpeed 2 and delay 0.5 the first strike starts after
// 2.5, later rests are 2.
ember::Routine AttackMonster_Cor(Card* person, ember::Ref<Card> monster, float delay) {
    for (FightWait w(*person, person->cfg->AttackSpeed + delay); !w.Over();)
        co_await ember::NextFrame{};
    while (true) {
        Card* m = monster.Get();
        if (!m)
            co_return;  // killed by another of the row
        // Strikes here pass no callback, so a death is noticed on the next round; a person without
        // hit points stops striking.
        if (m->blood <= 0 || person->blood <= 0) {
            if (m->blood <= 0)
                CardStrike::KillMonster(m);
            co_return;
        }
        while (!ActionTime::NextStepCounts(*person))
            co_await ember::NextFrame{};
        CardStrike::AttackOther(person, m, nullptr);
        for (FightWait w(*person, CardStrike::kAttackMoveTime); !w.Over();)
            co_await ember::NextFrame{};
        // A dead or vanished monster skips the rest, so the next round settles it at once.
        if (monster && monster->blood > 0)
            for (FightWait w(*person, person->cfg->AttackSpeed); !w.Over();)
                co_await ember::NextFrame{};
    }
}

}  // namespace

void CardLineFight::MonsterAttackBindPersons(Card& monster) {
    if (monster.IsDestroyed() || !monster.cfg)
        return;
    // Stopping first keeps a repeated call from running two routines that would strike at double
    // pace.
    StopMonsterAttackBindPersons(monster);
    monster.monsterAttackBindPersonsCor =
        Card::Routines().Start(&monster, MonsterAttackBindPersons_Cor(&monster));
}

// Ends the routine alone: the enemy list, doingAction and the attack icon stay as they are for the
// caller to settle.
void CardLineFight::StopMonsterAttackBindPersons(Card& monster) {
    Card::Routines().StopAndForget(monster.monsterAttackBindPersonsCor);
}

void CardLineFight::PersonAttackMonster(Card& person, Card* monsterCard, float delayTime) {
    if (person.IsDestroyed() || !person.cfg || !monsterCard)
        return;
    StopPersonAttackMonster(person);
    person.personAttackMonsterCor = Card::Routines().Start(
        &person, AttackMonster_Cor(&person, ember::Ref<Card>(monsterCard), delayTime));
}

void CardLineFight::StopPersonAttackMonster(Card& person) {
    Card::Routines().StopAndForget(person.personAttackMonsterCor);
}

}  // namespace emberdeck
