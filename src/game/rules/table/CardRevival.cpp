// Reviving dead persons (see CardRevival.h).
#include "game/rules/table/CardRevival.h"

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/EffectMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/rules/tutorial/TutorialWatch.h"

namespace emberdeck {

void CardRevival::Do_RecoverLife(Card* dieCard, ember::Vec3 recoverPos) {
    if (!dieCard || dieCard->IsDestroyed() || dieCard->Id() != SpecialCardId::DiePerson)
        return;
    // A dead card made without a record remembers nobody: a settler comes back.
    const int id = dieCard->diePersonId != 0 ? dieCard->diePersonId : SpecialCardId::Person;
    // A dead card naming a person the card table lacks stays: it is all that is left of them.
    if (!CfgMgr::Instance || !CfgMgr::Instance->cardCfgDic.Find(id)) {
        ember::Log::Error("CardRevival: the dead card remembers card " + std::to_string(id) +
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

void CardRevival::RecoverAllLifes() {
    if (!CardLifeLogic::Ins)
        return;
    std::vector<ember::Ref<Card>> dead;
    for (Card* c : CardLifeLogic::Ins->cardsList)
        if (c && !c->IsDestroyed() && c->Id() == SpecialCardId::DiePerson)
            dead.emplace_back(c);
    for (auto& ref : dead)
        if (Card* c = ref.Get())
            Do_RecoverLife(c, c->Position());
}

}  // namespace emberdeck
