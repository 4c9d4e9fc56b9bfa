// One strike of a fight and the end of a card's fight (see CardStrike.h).
#include "game/rules/combat/CardStrike.h"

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
#include "game/rules/combat/CardDeaths.h"
#include "game/rules/table/Card.h"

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
    const bool tutorial = TutorialState::Showing();
    isHit = tutorial || cfg.HitPercent > r;
    if (!isHit)
        return 0;
    // The tutorial's fight is rigged: the person wins in a known number of blows.
    if (tutorial && TutorialState::Ins->currentStep == TutorialStep::KillMonster9)
        return cfg.cardType == CardType::Person ? 2 : 0;
    if (!cfg.DamageRange)
        return 0;
    return (*cfg.DamageRange)[random.Range(0, 2)];
}

}  // namespace

void CardStrike::AttackOther(Card* attacker, Card* hiter, std::function<void(Card*)> call) {
    if (!attacker || !hiter || attacker->IsDestroyed() || hiter->IsDestroyed())
        return;
    attacker->SetAsLastSibling();
    const ember::Vec3 home = attacker->Position();
    ember::Ref<Card> a(attacker), h(hiter);
    ember::Engine::Ins->tweens.Move(attacker, hiter->Position(), kAttackMoveTime)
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

bool CardStrike::HasLivingEnemy(const Card& card) {
    return std::any_of(card.enemyList.begin(), card.enemyList.end(),
                       [](const ember::Ref<Card>& r) { return r && r->blood > 0; });
}

Card* CardStrike::RandomEnemy(const Card& card) {
    std::vector<Card*> live;
    for (auto& r : card.enemyList)
        if (Card* e = r.Get())
            live.push_back(e);
    if (live.empty())
        return nullptr;
    return live[ember::Engine::Ins->random.Range(0, static_cast<int>(live.size()))];
}

void CardStrike::CancelBattleState(Card& card) {
    card.RecoverPhysicsBox();
    card.ShowAttackIcon(false);
    card.doingAction = CardAction::Idle;
}

void CardStrike::KillMonster(Card* monster) {
    if (!monster || monster->IsDestroyed())
        return;
    const std::vector<ember::Ref<Card>> enemies = monster->enemyList;
    for (auto& ref : enemies)
        if (Card* e = ref.Get())
            CancelBattleState(*e);
    CardDeaths::KilledMonster(monster);
}

}  // namespace emberdeck
