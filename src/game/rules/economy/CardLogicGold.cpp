// The one way gold changes: the counter, the gold box's own number and its
// little show (a puff, or the coins for a task reward), the sound and the
// triggers that watch the gold owned.
#include "engine/core/Math.h"
#include "game/kit/EconomySound.h"
#include "game/kit/EffectMgr.h"
#include "game/rules/progress/AchieveMgr.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/tutorial/TutorialWatch.h"

namespace emberdeck {

void CardLogic::AddGoldAmount(int addAmount, bool isFromTask) {
    if (!GameDataMgr::Ins)
        return;
    GameDataMgr::Ins->AddGoldAmount(addAmount);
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

}  // namespace emberdeck
