// The gate's prices and the payment in stones (see GatePayment.h).
#include "game/rules/platform/GatePayment.h"

#include "game/core/GameConst.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

int GatePayment::CostOf(ADType use) {
    switch (use) {
        case ADType::RecoverLife:
            return GameConst::RecoverLifeCostStone;
        case ADType::RefreshCard:
            return GameConst::RefreshCardCostStone;
        case ADType::BaoXiangKey:
            return GameConst::OpenBaoXiangCostStone;
    }
    // Reached only by a value outside the three uses; PayWithStones then adds zero.
    return 0;
}

// Does not look at the balance: the caller must have checked it. Only RecoverLife reports an
// event, and it does so even when there is no LocalDataMgr to charge.
void GatePayment::PayWithStones(ADType use) {
    if (use == ADType::RecoverLife && ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::RecoverCardUseStone);
    if (LocalDataMgr::Ins)
        LocalDataMgr::Ins->AddMagicStoneAmount(-CostOf(use));
}

}  // namespace emberdeck
