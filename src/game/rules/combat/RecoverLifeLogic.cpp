// Reviving dead persons (see RecoverLifeLogic.h).
#include "game/rules/combat/RecoverLifeLogic.h"

#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/EffectMgr.h"
#include "game/rules/platform/AdOrStonesGate.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/rules/tutorial/TutorialWatch.h"

namespace emberdeck {

RecoverLifeLogic* RecoverLifeLogic::Ins = nullptr;

namespace {

// The gate opens in the frame after the drop, once the release is over.
ember::Routine GotoRecoverLifePanel() {
    co_await ember::NextFrame{};
    RecoverLifeLogic* logic = RecoverLifeLogic::Ins;
    if (!logic || !logic->tmpDieCard)
        co_return;
    if (!AdOrStonesGate::Ins) {
        ember::Log::Error("异常: no ad-or-stones gate; the dead person cannot be revived");
        co_return;
    }
    // Closed without an advert or stones, nothing happens: the dead card stays
    // where it was dropped.
    AdOrStonesGate::Ins->Show(ADType::RecoverLife, [] {
        RecoverLifeLogic* l = RecoverLifeLogic::Ins;
        if (!l)
            return;
        Card* dead = l->tmpDieCard.Get();
        Card* altar = l->tmpRecoverCard.Get();
        if (dead)
            l->Do_RecoverLife(dead, altar ? altar->Position() : dead->Position());
    });
}

}  // namespace

RecoverLifeLogic::RecoverLifeLogic() {
    Ins = this;
}

RecoverLifeLogic::~RecoverLifeLogic() {
    if (Ins == this)
        Ins = nullptr;
}

bool RecoverLifeLogic::Recover(Card* dieCard, Card* recoverCard) {
    if (!dieCard || !recoverCard || dieCard->IsDestroyed() || recoverCard->IsDestroyed() ||
        dieCard->Id() != SpecialCardId::DiePerson || !dieCard->childCardsList.empty() ||
        recoverCard->Id() != SpecialCardId::RecoverLife)
        return false;
    tmpDieCard = dieCard;
    tmpRecoverCard = recoverCard;
    ember::Engine::Ins->routines.Start(recoverCard, GotoRecoverLifePanel());
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->OnShowRecoverSDKPanel();
    return true;
}

void RecoverLifeLogic::Do_RecoverLife(Card* dieCard, ember::Vec3 recoverPos) {
    if (!dieCard || dieCard->IsDestroyed() || dieCard->Id() != SpecialCardId::DiePerson)
        return;
    // A dead card made without a record remembers nobody: a settler comes back.
    const int id = dieCard->diePersonId != 0 ? dieCard->diePersonId : SpecialCardId::Person;
    // A dead card naming a person the card table lacks stays: it is all that is left of them.
    if (!CfgMgr::Instance || !CfgMgr::Instance->cardCfgDic.Find(id)) {
        ember::Log::Error("RecoverLifeLogic: the dead card remembers card " + std::to_string(id) +
                          ", which the card table lacks; it is not revived");
        return;
    }
    if (EffectMgr::Ins)
        EffectMgr::Ins->ShowSmokeEffect(dieCard->Position(), false);
    if (StackSceneMgr::Ins)
        StackSceneMgr::Ins->CreateANewCard(recoverPos, id, nullptr);
    if (CardLifeLogic::Ins)
        CardLifeLogic::Ins->DestroyACardSelf(dieCard);
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->OnPersonRevived();
}

}  // namespace emberdeck
