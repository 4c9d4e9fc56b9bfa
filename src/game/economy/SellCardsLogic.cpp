// Selling on the sell button (see SellCardsLogic.h).
#include "game/economy/SellCardsLogic.h"

#include "engine/ui/RectNode.h"
#include "game/config/CardCfg.h"
#include "game/core/Saturate.h"
#include "game/economy/EconomyLinks.h"
#include "game/progress/TaskMgr.h"
#include "game/table/Card.h"
#include "game/table/CardLogic.h"
#include "game/tutorial/TutorialMgr.h"

namespace emberdeck {

// Decides whether a dragged stack may be sold and carries out the sale. IsCardGroupCanSell is the
// single gate: it can be asked alone during a drag, and TrySell asks it again on the drop. A sale
// then pays the gold, tells the tutorial, clears the stack and tells the tasks, in that order.
SellCardsLogic* SellCardsLogic::Ins = nullptr;

SellCardsLogic::SellCardsLogic(ember::RectNode* sellBtn) : sellBtnTrans(sellBtn) {
    Ins = this;
    sellBtnAni.SetTarget(sellBtn);
}

SellCardsLogic::~SellCardsLogic() {
    if (Ins == this)
        Ins = nullptr;
}

bool SellCardsLogic::IsCardGroupCanSell(Card* movingCard) const {
    if (!movingCard || !sellBtnTrans || !sellBtnTrans->ActiveInHierarchy())
        return false;
    if (!CardLogic::IsGroupCardCanSell(movingCard))
        return false;
    if (!movingCard->smallRegionTrans ||
        !CardLogic::RectTransContains(sellBtnTrans, movingCard->smallRegionTrans))
        return false;
    // Tutorial() is true only when TutorialMgr::Ins exists, so the pointer needs no check of its
    // own here.
    if (EconomyLinks::Tutorial())
        return TutorialMgr::Ins->IsSellingAllowed();
    return true;
}

// The root is not in its own child list, so it is priced first. Prices 3, 2 and 5 give 10; a card
// without configuration adds 0, and a huge sum stops at the largest int.
int SellCardsLogic::StackPrice(const Card* root) {
    int price = root->cfg ? root->cfg->SellGold : 0;
    for (const auto& child : root->childCardsList)
        if (child && child->cfg)
            price = SaturatingAdd(price, child->cfg->SellGold);
    return price;
}

bool SellCardsLogic::TrySell(Card* movingCard, bool& isCanSell) {
    isCanSell = false;
    if (!IsCardGroupCanSell(movingCard))
        return false;
    // Price and id are read before ClearGroupCards, since the cards may be gone after it.
    const int price = StackPrice(movingCard);
    const int cardId = movingCard->Id();
    CardLogic::AddGoldAmount(price, false);
    if (TutorialMgr::Ins)
        TutorialMgr::Ins->OnSellAction(cardId);
    CardLogic::ClearGroupCards(movingCard, false);
    if (TaskMgr::Ins)
        TaskMgr::Ins->SellCard();
    isCanSell = true;
    return true;
}

void SellCardsLogic::EnableAnimator() {
    sellBtnAni.SetEnabled(true);
    sellBtnAni.Play(PulseAnimator::kScale);
}

// The normal state is played while the animator is still enabled, and the scale is reset last so
// no half-finished pulse stays on the button.
void SellCardsLogic::DisableAnimator() {
    sellBtnAni.Play(PulseAnimator::kNormal);
    sellBtnAni.SetEnabled(false);
    sellBtnAni.ResetScale();
}

}  // namespace emberdeck
