// The interstitial before a change of screen (see CommonFuncAds.h).
#include "game/rules/platform/CommonFuncAds.h"

#include "game/rules/platform/ADSdkManager.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck::CommonFunc {

void ShowInterstitalAD(std::function<void()> call) {
    if (!call)
        return;
    if ((LocalDataMgr::Ins && LocalDataMgr::Ins->IsDisableAD()) || !ADSdkManager::Instance) {
        call();
        return;
    }
    ADSdkManager::Instance->ShowInterstitalAD(call, call);
}

}  // namespace emberdeck::CommonFunc
