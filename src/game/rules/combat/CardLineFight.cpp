// The strikes of a line fight: the monster strikes a random person of its row,
// every person of the row strikes the monster; the first person to find the
// monster dead kills it, and a monster whose row is gone chases again.

#include "game/config/CardCfg.h"
#include "game/rules/combat/FightWait.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"

namespace emberdeck {

namespace {

ember::Routine MonsterAttackBindPersons_Cor(Card* m) {
    for (FightWait w(*m, m->cfg->AttackSpeed); !w.Over();)
        co_await ember::NextFrame{};
    while (m->HasLivingEnemy()) {
        while (!ActionTime::NextStepCounts(*m))
            co_await ember::NextFrame{};
        if (Card* target = m->RandomEnemy()) {
            Card::AttackOther(m, target, [](Card* hit) {
                if (hit->blood <= 0 && CardLifeLogic::Ins)
                    CardLifeLogic::Ins->KillPerson(hit);
            });
        }
        for (FightWait w(*m, m->attackMoveTime); !w.Over();)
            co_await ember::NextFrame{};
        if (m->HasLivingEnemy())
            for (FightWait w(*m, m->cfg->AttackSpeed); !w.Over();)
                co_await ember::NextFrame{};
    }
    if (!m->HasEnemy()) {
        // The row is gone: the monster won and goes hunting again.
        m->doingAction = CardAction::Idle;
        m->ShowAttackIcon(false);
        m->Action_MonsterMoveNearPerson();
    }
}

ember::Routine AttackMonster_Cor(Card* person, ember::Ref<Card> monster, float delay) {
    for (FightWait w(*person, person->cfg->AttackSpeed + delay); !w.Over();)
        co_await ember::NextFrame{};
    while (true) {
        Card* m = monster.Get();
        if (!m)
            co_return;  // killed by another of the row
        if (m->blood <= 0 || person->blood <= 0) {
            if (m->blood <= 0)
                person->KillMonster(m);
            co_return;
        }
        while (!ActionTime::NextStepCounts(*person))
            co_await ember::NextFrame{};
        Card::AttackOther(person, m, nullptr);
        for (FightWait w(*person, person->attackMoveTime); !w.Over();)
            co_await ember::NextFrame{};
        if (monster && monster->blood > 0)
            for (FightWait w(*person, person->cfg->AttackSpeed); !w.Over();)
                co_await ember::NextFrame{};
    }
}

}  // namespace

void Card::MonsterAttackBindPersons() {
    if (IsDestroyed() || !cfg)
        return;
    StopMonsterAttackBindPersons();
    monsterAttackBindPersonsCor = Routines().Start(this, MonsterAttackBindPersons_Cor(this));
}

void Card::StopMonsterAttackBindPersons() {
    Routines().StopAndForget(monsterAttackBindPersonsCor);
}

void Card::PersonAttackMonster(Card* monsterCard, float delayTime) {
    if (IsDestroyed() || !cfg || !monsterCard)
        return;
    StopPersonAttackMonster();
    personAttackMonsterCor =
        Routines().Start(this, AttackMonster_Cor(this, ember::Ref<Card>(monsterCard), delayTime));
}

void Card::StopPersonAttackMonster() {
    Routines().StopAndForget(personAttackMonsterCor);
}

}  // namespace emberdeck
