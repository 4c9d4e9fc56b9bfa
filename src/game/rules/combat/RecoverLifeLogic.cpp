// The revive altar (see RecoverLifeLogic.h).
#include "game/rules/combat/RecoverLifeLogic.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/core/SpecialCardId.h"
#include "game/rules/platform/AdOrStonesGate.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardRevival.h"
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
            CardRevival::Do_RecoverLife(dead, altar ? altar->Position() : dead->Position());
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

}  // namespace emberdeck
