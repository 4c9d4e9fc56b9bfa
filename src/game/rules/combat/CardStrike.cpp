// One strike of a fight (the lunge, the draw of the hit, the damage and its
// sounds), hit points, the attack mark, and the end of a card's fight.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "game/config/CardCfg.h"
#include "game/core/TutorialState.h"
#include "game/core/TutorialStep.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/kit/EffectMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"

namespace emberdeck {

namespace {

void PlaySound(AudioIndex index) {
    if (BaseAudioMgr::ins)
        BaseAudioMgr::ins->Play(index);
}

// The hit chance is drawn from [0, 100); a card hits when its HitPercent lies
// above the draw, so 100 always hits and 0 never does. A hit deals one of the two
// damage values, never one between them.
int DrawDamage(const CardCfg& cfg, bool& isHit) {
    ember::Random& random = ember::Engine::Ins->random;
    const float r = random.Value01() * 100.0f;
    isHit = TutorialState::Showing() || cfg.HitPercent > r;
    if (!isHit)
        return 0;
    // The tutorial's fight is rigged: the person wins in a known number of blows.
    if (TutorialState::Showing() && TutorialState::Ins->currentStep == TutorialStep::KillMonster9)
        return cfg.cardType == CardType::Person ? 2 : 0;
    if (!cfg.DamageRange)
        return 0;
    return (*cfg.DamageRange)[random.Range(0, 2)];
}

}  // namespace

void Card::AttackOther(Card* attacker, Card* hiter, std::function<void(Card*)> call) {
    if (!attacker || !hiter || attacker->IsDestroyed() || hiter->IsDestroyed())
        return;
    attacker->SetAsLastSibling();
    const ember::Vec3 home = attacker->Position();
    ember::Ref<Card> a(attacker), h(hiter);
    ember::Engine::Ins->tweens.Move(attacker, hiter->Position(), attacker->attackMoveTime)
        .OnComplete([a, h, home, call = std::move(call)] {
            Card* at = a.Get();
            Card* hit = h.Get();
            if (!at)
                return;
            if (hit && at->cfg) {
                bool isHit = false;
                const int damage = DrawDamage(*at->cfg, isHit);
                PlaySound(isHit ? AudioIndex::AttackHit : AudioIndex::AttackMiss);
                if (isHit) {
                    hit->MinusBlood(damage);
                    if (EffectMgr::Ins)
                        EffectMgr::Ins->ShowHitEffect(hit->Position(), damage);
                }
            }
            at->SetPosition(home);
            if (hit && call)
                call(hit);
        });
}

void Card::MinusBlood(int n) {
    blood -= n;
    UpdateBloodText();
}

void Card::RecoverBlood(int cfgBlood) {
    blood = cfgBlood;
    UpdateBloodText();
}

void Card::ShowAttackIcon(bool isShow) {
    if (attackIcon)
        attackIcon->SetActive(isShow);
}

bool Card::HasEnemy() const {
    return std::any_of(enemyList.begin(), enemyList.end(),
                       [](const ember::Ref<Card>& r) { return static_cast<bool>(r); });
}

bool Card::HasLivingEnemy() const {
    return std::any_of(enemyList.begin(), enemyList.end(),
                       [](const ember::Ref<Card>& r) { return r && r->blood > 0; });
}

Card* Card::RandomEnemy() const {
    std::vector<Card*> live;
    for (auto& r : enemyList)
        if (Card* e = r.Get())
            live.push_back(e);
    if (live.empty())
        return nullptr;
    return live[ember::Engine::Ins->random.Range(0, static_cast<int>(live.size()))];
}

void Card::CancelBattleState() {
    RecoverPhysicsBox();
    ShowAttackIcon(false);
    doingAction = CardAction::Idle;
}

void Card::KillMonster(Card* monster) {
    if (!monster || monster->IsDestroyed())
        return;
    const std::vector<ember::Ref<Card>> enemies = monster->enemyList;
    for (auto& ref : enemies)
        if (Card* e = ref.Get())
            e->CancelBattleState();
    if (CardLifeLogic::Ins)
        CardLifeLogic::Ins->KilledMonster(monster);
}

}  // namespace emberdeck
