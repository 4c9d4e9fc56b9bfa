// The gold box (see GoldBoxLogic.h).
#include "game/rules/economy/GoldBoxLogic.h"

#include "engine/core/Math.h"
#include "game/config/CardBagCfg.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/EconomySound.h"
#include "game/kit/EffectMgr.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/CardFactoryLogic.h"
#include "game/rules/progress/AchieveMgr.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/rules/tutorial/TutorialWatch.h"

namespace emberdeck {

namespace {
// The bag buttons of the top row, as the table was handed them.
const std::vector<CardBagItem*>* Bags() {
    // The row is looked up again on each call and is null while there is no table, so callers test
    // the pointer before they walk it.
    return StackSceneMgr::Ins ? &StackSceneMgr::Ins->cardBagItems : nullptr;
}

// A box with cards stacked on it does not count, so dropping such a stack on a bag never buys. The
// checks run left to right: Id() is asked only once the card and its cfg are known to exist.
bool IsLoneGoldBox(const Card* c) {
    return c && c->cfg && c->Id() == SpecialCardId::GoldBox && c->childCardsList.empty();
}
}  // namespace

GoldBoxLogic* GoldBoxLogic::Ins = nullptr;

GoldBoxLogic::GoldBoxLogic() {
    Ins = this;
}

GoldBoxLogic::~GoldBoxLogic() {
    if (Ins == this)
        Ins = nullptr;
}

void GoldBoxLogic::TakeGold(int amount) {
    AddGoldAmount(amount, false);
}

// The one way gold changes: the counter, the gold box's own number and its
// little show, the sound and the triggers that watch the gold owned.
void GoldBoxLogic::AddGoldAmount(int addAmount, bool isFromTask) {
    // Without game data the call ends here, with no sound, effect or trigger either.
    if (!GameDataMgr::Ins)
        return;
    GameDataMgr::Ins->AddGoldAmount(addAmount);
    // The total is read back after the change, so the box, the tasks, the achievements and the
    // tutorial are all told the same gold owned, not the amount added.
    const int gold = GameDataMgr::Ins->goldAmount;
    Card* box = CardLifeLogic::Ins ? CardLifeLogic::Ins->goldBoxCard.Get() : nullptr;
    if (box) {
        if (addAmount > 0 && EffectMgr::Ins) {
            if (isFromTask)
                EffectMgr::Ins->ShowGoldEffect(box->Position());
            else
                EffectMgr::Ins->ShowSmokeEffect(box->Position(), false);
        }
        box->UpdateGoldAmount(gold);
    }
    // Spending, or adding zero, skips the sound, the tasks and the achievements. The box's number
    // and the tutorial follow every change.
    if (addAmount > 0) {
        PlayEconomySound(AudioIndex::GoldAddToBox);
        if (TaskMgr::Ins)
            TaskMgr::Ins->OnlineHaveGoldAmount(gold);
        if (AchieveMgr::Ins)
            AchieveMgr::Ins->OnlineHaveGoldAmount(gold);
    }
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->OnUpdateGoldAmount(gold);
}

// Reads goldBox without a null check; BagUnderLoneBox has ruled null out before it calls. Hidden
// buttons are passed over, and where two shown ones match, the one earlier in the row wins.
int GoldBoxLogic::BagUnder(Card* goldBox) const {
    const auto* bags = Bags();
    if (!bags || !goldBox->smallRegionTrans)
        return -1;
    for (int i = 0; i < int(bags->size()); ++i) {
        CardBagItem* item = (*bags)[i];
        if (!item->ActiveInHierarchy())
            continue;
        if (CardLogic::RectTransContains(item, goldBox->smallRegionTrans))
            return i;
    }
    return -1;
}

// index is written only for a lone gold box, and becomes -1 when no bag lies under it. An index of
// 0 or more proves that the row exists, which is why Bags() is used here without another null
// check.
CardBagItem* GoldBoxLogic::BagUnderLoneBox(Card* rootCard, int& index) const {
    if (!IsLoneGoldBox(rootCard))
        return nullptr;
    index = BagUnder(rootCard);
    return index < 0 ? nullptr : (*Bags())[index];
}

// cardBagIndex is set as soon as the bag is unlocked, even if the gold falls short, so only the
// return value tells whether the box can buy. A price of 5 is met by a box of 5 but not by one of
// 4.
bool GoldBoxLogic::IsCanUseGoldBoxBuyCardBag(Card* rootCard, int& cardBagIndex) const {
    int i = -1;
    CardBagItem* item = BagUnderLoneBox(rootCard, i);
    if (!item || !item->isOpened || !item->cardBagCfg)
        return false;
    cardBagIndex = i;
    return rootCard->goldAmount >= item->cardBagCfg->NeedGold;
}

bool GoldBoxLogic::TryBuyCardBag(Card* rootCard, bool& isCanBuy) {
    isCanBuy = false;
    int i = -1;
    CardBagItem* item = BagUnderLoneBox(rootCard, i);
    if (!item)
        return false;
    // Locked or too dear: true with isCanBuy still false, so the caller can tell a refused
    // purchase from a drop that missed the bags.
    if (!item->isOpened || !item->cardBagCfg || rootCard->goldAmount < item->cardBagCfg->NeedGold)
        return true;
    isCanBuy = true;
    // Bag numbers count from 1 and places in the row from 0, so the button at place 0 is bag 1.
    const int bagNum = i + 1;
    AddGoldAmount(-item->cardBagCfg->NeedGold, false);
    rootCard->SetPosition({kHomeX, kHomeY, 0});
    if (CardFactoryLogic::Ins)
        CardFactoryLogic::Ins->New(bagNum, item, item->cardBagCfg, true);
    if (TaskMgr::Ins)
        TaskMgr::Ins->UnlockCardBag(bagNum);
    return true;
}

// One bag pulses at a time: the button at index starts, and each other one is stopped and put back
// to its plain scale.
void GoldBoxLogic::EnableCardBagAnimator(int index) {
    const auto* bags = Bags();
    if (!bags)
        return;
    for (int i = 0; i < int(bags->size()); ++i) {
        CardBagItem* item = (*bags)[i];
        if (i == index) {
            item->scaleAni.SetEnabled(true);
            item->scaleAni.Play(PulseAnimator::kScale);
        } else {
            item->scaleAni.Play(PulseAnimator::kNormal);
            item->scaleAni.SetEnabled(false);
            item->scaleAni.ResetScale();
        }
    }
}

void GoldBoxLogic::DisableAllAnimators() {
    // No place in the row is -1, so each button takes the stopping branch.
    EnableCardBagAnimator(-1);
}

}  // namespace emberdeck
