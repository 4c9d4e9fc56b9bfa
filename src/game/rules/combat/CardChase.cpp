// The chase and the locked person's fight loop (see CardChase.h).
#include "game/rules/combat/CardChase.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CardCfg.h"
#include "game/core/GameConst.h"
#include "game/rules/combat/CardDeaths.h"
#include "game/rules/combat/CardStrike.h"
#include "game/rules/combat/FightWait.h"
#include "game/rules/combat/MonsterAndPersonLogic.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardTypeOf.h"
#include "game/rules/table/GameDataMgr.h"

namespace emberdeck {

namespace {

// A chasing monster steps kMonsterMoveSpeed in kMonsterMoveTime, then rests
// kMonsterSpaceTime; with nobody to chase it looks again every kWaitNextPersonTime.
constexpr float kMonsterMoveSpeed = 0.2f;
constexpr float kMonsterMoveTime = 1;
constexpr float kMonsterSpaceTime = 0.5f;
constexpr float kWaitNextPersonTime = 2;

Card* LockedPerson() {
    return GameDataMgr::Ins ? GameDataMgr::Ins->lockedPerson.Get() : nullptr;
}

// The two cards touch. Cards are taller than a monster's reach, so one coming
// from above or below touches the person before it is within reach, and the
// push that keeps touching cards apart would carry the person away from it for
// ever; a monster seizes the person it touches.
bool Touches(const Card* monster, const Card* person) {
    const ember::Vec3 a = monster->Position();
    const ember::Vec3 b = person->Position();
    return std::fabs(a.x - b.x) < GameConst::cardSizeX &&
           std::fabs(a.y - b.y) < GameConst::cardSizeY;
}

// Within reach (or touching) and not under the player's finger.
bool CanSeize(const Card* monster) {
    Card* locked = LockedPerson();
    return locked && !CardChase::IsLockedPersonMoving() &&
           (CardChase::GetMonsterPersonDistance(*monster) < CardChase::kMonsterAttackLength ||
            Touches(monster, locked));
}

// One step of kMonsterMoveSpeed towards the locked person; a person that comes
// within reach during the step is seized at once.
void StepTowardsLocked(Card* m) {
    Card* target = LockedPerson();
    if (!target)
        return;
    const ember::Vec3 from = m->Position();
    const ember::Vec3 t = target->Position();
    ember::Vec3 dir{t.x - from.x, t.y - from.y, 0};
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    if (len < 1e-5f)
        return;
    const ember::Vec3 to = from + dir * (kMonsterMoveSpeed / len);
    ember::Ref<Card> self(m);
    m->monsterMoveTweener = ember::Engine::Ins->tweens
                                .Value(m, 0, 1, kMonsterMoveTime,
                                       [self, from, to](float k) {
                                           Card* c = self.Get();
                                           if (!c)
                                               return;
                                           c->SetPosition(from + (to - from) * k);
                                           if (CanSeize(c))
                                               CardChase::Do_MonsterAttackPerson(c, LockedPerson());
                                       })
                                .SetEase(ember::Ease::Linear);
}

ember::Routine MonsterMoveNearPerson_Cor(Card* m) {
    for (FightWait w(*m, kMonsterMoveTime, true); !w.Over();)
        co_await ember::NextFrame{};
    while (m->isLoopFindPerson) {
        if (!LockedPerson()) {
            for (FightWait w(*m, kWaitNextPersonTime, true); !w.Over();)
                co_await ember::NextFrame{};
            CardChase::MonstersLockAPerson();
            continue;
        }
        m->monsterLastPos = m->Position();
        if (CardChase::GetMonsterPersonDistance(*m) > CardChase::kMonsterAttackLength &&
            !Touches(m, LockedPerson())) {
            while (true) {
                while (!ActionTime::NextStepCounts(*m))
                    co_await ember::NextFrame{};
                m->monsterLastPos = m->Position();
                StepTowardsLocked(m);
                for (FightWait w(*m, kMonsterMoveTime + kMonsterSpaceTime, true); !w.Over();)
                    co_await ember::NextFrame{};
                if (!m->isLoopFindPerson)
                    co_return;  // it seized someone during the step
                if (CanSeize(m)) {
                    CardChase::Do_MonsterAttackPerson(m, LockedPerson());
                    co_return;
                }
                if (!LockedPerson())
                    CardChase::MonstersLockAPerson();
                if (!LockedPerson() ||
                    CardChase::GetMonsterPersonDistance(*m) <= CardChase::kMonsterAttackLength ||
                    Touches(m, LockedPerson()))
                    break;
            }
        }
        if (LockedPerson() && !CardChase::IsLockedPersonMoving()) {
            CardChase::Do_MonsterAttackPerson(m, LockedPerson());
            co_return;
        }
        co_await ember::NextFrame{};
    }
}

// A person fights in this loop while it is the locked person, a monster while it
// holds the locked person. Tested before every strike, so a freed person or a
// monster that let go strikes only in its line.
bool TakesPart(const Card* c) {
    Card* locked = LockedPerson();
    if (!locked)
        return false;
    return TypeOf(c) == CardType::Person ? c == locked
                                         : MonsterAndPersonLogic::InEnemyList(c, locked);
}

// The hit card died of the strike: a person falls, a monster leaves its drops (one
// the death table cannot take away gets up whole, out of the fight).
void KillIfDead(Card* hit) {
    if (!hit || hit->blood > 0)
        return;
    if (TypeOf(hit) == CardType::Person)
        CardDeaths::KillPerson(hit);
    else
        CardDeaths::KilledMonster(hit);
}

ember::Routine AttackLockedEnemyList_Cor(Card* c) {
    while (true) {
        if (!TakesPart(c)) {
            co_await ember::NextFrame{};
            continue;
        }
        while (CardStrike::HasLivingEnemy(*c) && TakesPart(c)) {
            for (FightWait w(*c, c->cfg->AttackSpeed); !w.Over();)
                co_await ember::NextFrame{};
            if (!TakesPart(c))
                break;
            c->SetAsLastSibling();
            if (Card* target = CardStrike::RandomEnemy(*c)) {
                try {
                    CardStrike::AttackOther(c, target, [](Card* hit) { KillIfDead(hit); });
                } catch (const std::exception& e) {
                    ember::Log::Error(std::string("异常: a strike of the chase fight failed: ") +
                                      e.what());
                }
            }
            for (FightWait w(*c, CardStrike::kAttackMoveTime + 0.01f); !w.Over();)
                co_await ember::NextFrame{};
            if (CardStrike::HasLivingEnemy(*c)) {
                for (FightWait w(*c, c->cfg->AttackSpeed); !w.Over();)
                    co_await ember::NextFrame{};
            } else if (!c->HasEnemy()) {
                c->doingAction = CardAction::Idle;
                c->ShowAttackIcon(false);
            }
        }
        co_await ember::NextFrame{};
    }
}

constexpr float kSlideSeconds = 0.1f;  // a card taken out of a stack slides aside this long

ember::Routine SeizeAfterSlide(Card* m, ember::Ref<Card> person, std::shared_ptr<bool> arrived) {
    float waited = 0;
    while (!*arrived && person && waited < 3 * kSlideSeconds) {
        co_await ember::NextFrame{};
        waited += ember::Engine::Ins->clock.DeltaTime();
    }
    Card* p = person.Get();
    if (!p) {
        CardChase::Action_MonsterMoveNearPerson(*m);  // its prey died on the way
        co_return;
    }
    if (MonsterAndPersonLogic::Ins)
        MonsterAndPersonLogic::Ins->MoveMonsterToPersonCard(p, m);
}

}  // namespace

void CardChase::Action_MonsterMoveNearPerson(Card& monster) {
    if (TypeOf(&monster) != CardType::Monster || monster.IsDestroyed())
        return;
    StopMonsterMoveCor(monster);
    monster.isLoopFindPerson = true;
    monster.monsterMoveNearPersonCor =
        Card::Routines().Start(&monster, MonsterMoveNearPerson_Cor(&monster));
}

void CardChase::StopMonsterMoveCor(Card& monster) {
    monster.isLoopFindPerson = false;
    monster.monsterMoveTweener.Kill();
    Card::Routines().StopAndForget(monster.monsterMoveNearPersonCor);
}

bool CardChase::IsLockedPersonMoving() {
    Card* locked = LockedPerson();
    if (!locked)
        return true;
    Card* root = locked->groupCard.Get();
    return (root ? root : locked)->isMoving || locked->isMoving;
}

float CardChase::GetMonsterPersonDistance(const Card& monster) {
    Card* locked = LockedPerson();
    if (!locked)
        return 0;
    const ember::Vec3 a = monster.Position();
    const ember::Vec3 b = locked->Position();
    return std::hypot(a.x - b.x, a.y - b.y);
}

void CardChase::MonstersLockAPerson() {
    GameDataMgr* data = GameDataMgr::Ins;
    if (!data || data->lockedPerson || !CardLifeLogic::Ins)
        return;
    for (Card* c : CardLifeLogic::Ins->cardsList) {
        if (c && !c->IsDestroyed() && CardLogic::IsBloodPersonCard(c)) {
            data->lockedPerson = c;
            return;
        }
    }
}

void CardChase::Do_MonsterAttackPerson(Card* monster, Card* person) {
    if (!monster || !person || monster->IsDestroyed() || person->IsDestroyed())
        return;
    StopMonsterMoveCor(*monster);
    MonsterAndPersonLogic* logic = MonsterAndPersonLogic::Ins;
    if (!logic)
        return;
    if (CardLogic::IsSingleCard(person)) {
        logic->MoveMonsterToPersonCard(person, monster);
        return;
    }
    // The person slides out of its stack first; the monster steps up once it has
    // arrived (or at the latest when the slide must be over).
    auto arrived = std::make_shared<bool>(false);
    CardLifeLogic::Ins->BreakACardFromGroup(person, true, false, [arrived] { *arrived = true; });
    monster->monsterMoveNearPersonCor = Card::Routines().Start(
        monster, SeizeAfterSlide(monster, ember::Ref<Card>(person), arrived));
}

void CardChase::Action_AttackLockedEnemyList(Card& card) {
    const CardType type = TypeOf(&card);
    if ((type != CardType::Person && type != CardType::Monster) || card.IsDestroyed())
        return;
    StopAttackLockedEnemyList(card);
    card.attackEnemyListCor = Card::Routines().Start(&card, AttackLockedEnemyList_Cor(&card));
}

void CardChase::StopAttackLockedEnemyList(Card& card) {
    Card::Routines().StopAndForget(card.attackEnemyListCor);
}

}  // namespace emberdeck
