// Deaths in fights (see CardDeaths.h).
#include "game/rules/combat/CardDeaths.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/config/NotManDieCfg.h"
#include "game/core/CardData.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/kit/EffectMgr.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/YearScreen.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/progress/AchieveMgr.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardRevival.h"
#include "game/rules/table/FightRules.h"
#include "game/rules/table/ProductionRules.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/rules/tutorial/TutorialWatch.h"

namespace emberdeck {

namespace {

std::shared_ptr<const NotManDieCfg> DeathRowOf(const Card& card) {
    return CfgMgr::Instance ? CfgMgr::Instance->notManDieCfgDic.Find(card.Id()) : nullptr;
}

bool AnyPersonLeft(const std::vector<Card*>& cards) {
    for (const Card* c : cards)
        if (c && !c->IsDestroyed() && c->cfg &&
            (c->cfg->cardType == CardType::Person || c->cfg->id == SpecialCardId::Baby))
            return true;
    return false;
}

}  // namespace

void CardDeaths::KillPerson(Card* person) {
    CardLifeLogic* life = CardLifeLogic::Ins;
    if (!life || !person || person->IsDestroyed())
        return;
    if (BaseAudioMgr::ins)
        BaseAudioMgr::ins->Play(AudioIndex::PersonDie);
    const ember::Vec3 pos = person->Position();
    CardData data;
    data.id = SpecialCardId::DiePerson;
    data.pos = pos;
    data.diePersonId = person->Id();
    if (StackSceneMgr::Ins)
        StackSceneMgr::Ins->CreateANewCard(pos, SpecialCardId::DiePerson, &data);
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::PersonDie);
    life->BreakACardFromGroup(person, true, true, nullptr);

    if (AnyPersonLeft(life->cardsList))
        return;
    // The tutorial's own fight ends in its script, never in the game-over panel.
    if (TutorialWatch::Ins && TutorialWatch::Ins->OnPersonDie())
        return;
    if (GameTimerMgr::Ins)
        GameTimerMgr::Ins->PauseGame();
    if (YearScreen::Ins)
        YearScreen::Ins->GameOver([] {
            CardRevival::RecoverAllLifes();
            if (GameTimerMgr::Ins)
                GameTimerMgr::Ins->RunGameWithOneSpeed();
        });
}

void CardDeaths::KilledMonster(Card* monster) {
    if (!CardLifeLogic::Ins || !monster || monster->IsDestroyed())
        return;
    // One the death table cannot take away did not die: it counts as no kill.
    if (!DeathRowOf(*monster)) {
        KillNotManCard(monster);
        return;
    }
    const int id = monster->Id();
    if (TaskMgr::Ins) {
        TaskMgr::Ins->KillAnyMonster(id);
        TaskMgr::Ins->KillMonster(id);
    }
    if (AchieveMgr::Ins)
        AchieveMgr::Ins->KillMonsterAmount(id);
    if (id == SpecialCardId::Boss && ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::KissBoss);
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->KilledMonster();
    KillNotManCard(monster);
}

void CardDeaths::KillNotManCard(Card* card) {
    CardLifeLogic* life = CardLifeLogic::Ins;
    if (!life || !card || card->IsDestroyed())
        return;
    const std::shared_ptr<const NotManDieCfg> row = DeathRowOf(*card);
    if (!row) {
        ember::Log::Error("非人类死亡配置表-异常! card " + std::to_string(card->Id()) +
                          " has no death row; it stays on the table");
        GetUpWhole(card);
        return;
    }
    const ember::Vec3 pos = card->Position();
    if (EffectMgr::Ins)
        EffectMgr::Ins->ShowSmokeEffect(pos, false);
    for (int i = 0; i < row->OutAmount; ++i) {
        const std::optional<int> id = CardLogic::TryRandomCardFromSeedList(row->OutIdList);
        if (id && *id >= 0 && StackSceneMgr::Ins)
            StackSceneMgr::Ins->CreateANewCard(pos, *id, nullptr);
    }
    life->BreakACardFromGroup(card, true, true, nullptr);
}

// A creature the death table cannot take away gets up again with its full hit points
// and out of every fight: its fighters are free, a hunted animal goes back to its
// own life and a monster to its chase. Left at no hit points in its fight, it would
// be struck dead again and again and strike back while nobody could hit it.
void CardDeaths::GetUpWhole(Card* card) {
    CardLifeLogic::Ins->PartFromFights(card);
    if (card->cfg)
        card->RecoverBlood(card->cfg->Blood);
    card->ShowAttackIcon(false);
    card->RecoverPhysicsBox();
    if (card->doingAction == CardAction::AnimalHitByPerson) {
        card->animalHitPerson.Reset();
        card->doingAction = CardAction::Idle;
        if (ProductionRules::Ins)
            ProductionRules::Ins->ResetAnimalAutoState(card);
    } else if (card->doingAction == CardAction::PersonAttackMonster) {
        card->doingAction = CardAction::Idle;
        if (FightRules::Ins) {
            FightRules::Ins->StopMonsterAttackBindPersons(*card);
            FightRules::Ins->Action_MonsterMoveNearPerson(*card);
        }
    }
}

}  // namespace emberdeck
