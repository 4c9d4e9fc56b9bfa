// Line fights and the placing of fighters (see MonsterAndPersonLogic.h).
#include "game/rules/combat/MonsterAndPersonLogic.h"
#include "game/rules/table/CardTypeOf.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/config/CardCfg.h"
#include "game/core/GameConst.h"
#include "game/rules/combat/CardLineFight.h"
#include "game/rules/combat/CardStrike.h"
#include "game/rules/production/CardTimedActions.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/FightRules.h"
#include "game/rules/table/GameDataMgr.h"

namespace emberdeck {

MonsterAndPersonLogic* MonsterAndPersonLogic::Ins = nullptr;

namespace {

// Null both when there is no GameDataMgr and when no one is locked, so callers need a single
// check.
Card* LockedPerson() {
    return GameDataMgr::Ins ? GameDataMgr::Ins->lockedPerson.Get() : nullptr;
}

void ClearLockedPerson() {
    if (GameDataMgr::Ins)
        GameDataMgr::Ins->lockedPerson.Reset();
}

// The two placed cards face each other: enemies both ways, marked, out of the
// pushing, the person drawn on top, the monster fighting.
void EnterFight(Card* monster, Card* person) {
    // The callers place the moving card before this runs. Only the monster's doingAction is set
    // here; MovePersonToMonster sets the person's itself, while MoveMonsterToPersonCard leaves the
    // person's as it was.
    MonsterAndPersonLogic::AddToEnemyList(monster, person);
    monster->ShowAttackIcon(true);
    person->ShowAttackIcon(true);
    monster->JustSetKinematic();
    person->JustSetKinematic();
    person->SetAsLastSibling();
    monster->doingAction = CardAction::PersonAttackMonster;
}

}  // namespace

MonsterAndPersonLogic::MonsterAndPersonLogic() {
    Ins = this;
}

MonsterAndPersonLogic::~MonsterAndPersonLogic() {
    // A newer instance may have taken Ins over; then it must stay set.
    if (Ins == this)
        Ins = nullptr;
}

bool MonsterAndPersonLogic::MovePersonGroupToMonster(Card* personCard, Card* monsterCard) {
    if (!personCard || !monsterCard || personCard->IsDestroyed() || monsterCard->IsDestroyed())
        return false;
    // Only the root of a stack is accepted, and only if the whole stack is persons. A refusal here
    // changes nothing, so the caller can still treat the drop in another way.
    if (personCard->groupCard || !CardLogic::IsGroup(personCard, CardType::Person) ||
        TypeOf(monsterCard) != CardType::Monster)
        return false;
    // Whatever the persons were doing together ends: they go to fight.
    CardTimedActions::StopRootAction(personCard);
    if (personCard->childCardsList.empty()) {
        MovePersonToMonster(personCard, monsterCard);
        return true;
    }
    // Copied before the break, so the loop does not depend on what JustBreakGroup leaves in
    // childCardsList. The copy holds Refs because each placing starts fight code, and a person may
    // be gone by its turn.
    std::vector<ember::Ref<Card>> others = personCard->childCardsList;
    CardLogic::JustBreakGroup(personCard);
    // The root goes first and the others follow in stack order, which decides their places in the
    // row and their waits.
    MovePersonToMonster(personCard, monsterCard);
    for (auto& ref : others)
        if (Card* p = ref.Get(); p && !monsterCard->IsDestroyed())
            MovePersonToMonster(p, monsterCard);
    return true;
}

void MonsterAndPersonLogic::MovePersonToMonster(Card* person, Card* monster) {
    if (!person || !monster || person->IsDestroyed() || monster->IsDestroyed())
        return;
    if (FightRules::Ins)
        FightRules::Ins->StopMonsterMoveCor(*monster);

    // A monster that holds the locked person lets go of it: the newcomer takes its
    // place, and the freed person joins the row behind.
    Card* freed = nullptr;
    // The locked person is parted from this monster in any case, but it counts as freed, and loses
    // its lock, only if it has no other enemy left. The newcomer itself is left out by the locked
    // != person test.
    Card* locked = LockedPerson();
    if (locked && locked != person && InEnemyList(monster, locked)) {
        RemoveFromEnemyList(monster, locked);
        if (!locked->HasEnemy()) {
            CardStrike::CancelBattleState(*locked);
            freed = locked;
            ClearLockedPerson();
        }
    }
    // A locked person who is dropped on a monster now fights in a row, so the lock ends here.
    if (LockedPerson() == person)
        ClearLockedPerson();

    // The place must be worked out before EnterFight. That call puts the person into enemyList,
    // and GetPersonAttackPos would then take the newcomer for its own neighbour.
    person->SetPosition(GetPersonAttackPos(monster, person));
    EnterFight(monster, person);
    person->doingAction = CardAction::PersonAttackMonster;

    // Counted after EnterFight, so the newcomer is included: with the default spaceTime of 0.3 the
    // first in the row gets an extra wait of 0, the third 0.3 * 2 = 0.6.
    const int n = static_cast<int>(monster->enemyList.size());

    CardLineFight::MonsterAttackBindPersons(*monster);
    CardLineFight::PersonAttackMonster(*person, monster, spaceTime * static_cast<float>(n - 1));

    // Placed last, so the freed person stands behind the newcomer and gets the longer wait. The
    // nested call cannot free the same person again: it is now the person being moved, and its
    // lock is cleared.
    if (freed && !freed->IsDestroyed() && !monster->IsDestroyed())
        MovePersonToMonster(freed, monster);
}

// The height is tested against the bottom edge after stepping one card down; if that falls below
// the edge, the place is one card above the monster instead.
ember::Vec3 MonsterAndPersonLogic::GetFirstPersonAttackPos(const Card* target) {
    const ember::Vec3 m = target->Position();
    float y = m.y - GameConst::cardSizeY;
    if (y < GameConst::gameRegionBottomY)
        y = m.y + GameConst::cardSizeY;
    return {m.x, y, 0};
}

// Walks the list from its end, past Refs whose card is gone, to the last fighter still there. Its
// side of the monster decides the side of the next one. With the monster at x 0 and a distance of
// 1 the row fills as 0, 1, -1, 2, each time beyond the outermost card on that side.
ember::Vec3 MonsterAndPersonLogic::GetPersonAttackPos(Card* monster, Card* /*person*/) const {
    Card* last = nullptr;
    for (auto it = monster->enemyList.rbegin(); it != monster->enemyList.rend(); ++it)
        if ((last = it->Get()))
            break;
    if (!last)
        return GetFirstPersonAttackPos(monster);
    const float d = personStandLength;
    const ember::Vec3 l = last->Position();
    const float mx = monster->Position().x;
    float x;
    // The 0.1 keeps the first person, who stands at the monster's own x, from counting as right of
    // it; so the second goes right.
    if (l.x > mx + 0.1f) {
        // The last one stands right: the next goes left of the row, unless that leaves the table.
        const Card* minX = FindMinXPerson(monster);
        const float left = (minX ? minX->Position().x : l.x) - d;
        x = left > GameConst::gameRegionLeftX ? left : l.x + d;
    } else {
        // The mirror case: right of the row, or back to the left of the last one when the right
        // edge is reached. The height is taken from the last one, so a row that began above the
        // monster stays there.
        const Card* maxX = FindMaxXPerson(monster);
        const float right = (maxX ? maxX->Position().x : l.x) + d;
        x = right < GameConst::gameRegionRightX ? right : l.x - d;
    }
    return {x, l.y, 0};
}

ember::Vec3 MonsterAndPersonLogic::GetMonsterAttackPos(const Card* person, ember::Vec3 lastPos) {
    const ember::Vec3 p = person->Position();
    ember::Vec3 v{lastPos.x - p.x, lastPos.y - p.y, 0};
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    if (len < 1e-5f)
        return {p.x + 0.5f, p.y, 0};  // came from nowhere: stand on the right
    // Up to 0.5 away the monster stands at 0.5. Beyond that the distance starts at 0.8 and grows
    // with the way it came: from 5 away it is 0.8 + 4.5 / 4.5 * 0.7 = 1.5. Dividing by len is
    // sound here because tiny lengths have returned above.
    const float r = len <= 0.5f ? 0.5f : 0.8f + (len - 0.5f) / 4.5f * 0.7f;
    return {p.x + r * v.x / len, p.y + r * v.y / len, 0};
}

// The reverse of MovePersonToMonster: the person keeps its place and the monster moves. No strikes
// are started here, and monsterLastPos must be set beforehand, as it gives the side.
void MonsterAndPersonLogic::MoveMonsterToPersonCard(Card* person, Card* monster) {
    if (!person || !monster || person->IsDestroyed() || monster->IsDestroyed())
        return;
    monster->SetPosition(GetMonsterAttackPos(person, monster->monsterLastPos));
    EnterFight(monster, person);
}

bool MonsterAndPersonLogic::InEnemyList(const Card* owner, const Card* other) {
    return std::any_of(owner->enemyList.begin(), owner->enemyList.end(),
                       [other](const ember::Ref<Card>& r) { return r.Get() == other; });
}

// Each side is checked on its own, so a pairing known to one card only is completed without a
// double entry.
void MonsterAndPersonLogic::AddToEnemyList(Card* a, Card* b) {
    if (!a || !b || a == b)
        return;
    if (!InEnemyList(a, b))
        a->enemyList.emplace_back(b);
    if (!InEnemyList(b, a))
        b->enemyList.emplace_back(a);
}

// Also sweeps out Refs whose card is gone. Either card may be null; the other's list is then just
// swept.
void MonsterAndPersonLogic::RemoveFromEnemyList(Card* a, Card* b) {
    if (a)
        std::erase_if(a->enemyList, [b](const ember::Ref<Card>& r) { return !r || r.Get() == b; });
    if (b)
        std::erase_if(b->enemyList, [a](const ember::Ref<Card>& r) { return !r || r.Get() == a; });
}

// Null when no listed card is left; of two at the same x the earlier one wins.
Card* MonsterAndPersonLogic::FindMinXPerson(const Card* monster) {
    Card* best = nullptr;
    for (auto& r : monster->enemyList)
        if (Card* c = r.Get(); c && (!best || c->Position().x < best->Position().x))
            best = c;
    return best;
}

Card* MonsterAndPersonLogic::FindMaxXPerson(const Card* monster) {
    Card* best = nullptr;
    for (auto& r : monster->enemyList)
        if (Card* c = r.Get(); c && (!best || c->Position().x > best->Position().x))
            best = c;
    return best;
}

}  // namespace emberdeck
