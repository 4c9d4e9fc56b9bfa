// Reviving dead persons (see RecoverLifeLogic.h).
#include "game/combat/RecoverLifeLogic.h"

#include <string>

#include "engine/log/Log.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/core/SpecialCardId.h"
#include "game/economy/EffectMgr.h"
#include "game/table/Card.h"
#include "game/table/CardLifeLogic.h"
#include "game/table/StackSceneMgr.h"

namespace emberdeck {

RecoverLifeLogic* RecoverLifeLogic::Ins = nullptr;

RecoverLifeLogic::RecoverLifeLogic() {
    Ins = this;
}

RecoverLifeLogic::~RecoverLifeLogic() {
    if (Ins == this)
        Ins = nullptr;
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
}

}  // namespace emberdeck
