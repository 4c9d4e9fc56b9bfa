// Collected star rewards (see LD_GotAchieveReward.h).
#include "game/save/LD_GotAchieveReward.h"

#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"

namespace emberdeck {

void LD_GotAchieveReward::Init() {
    LocalDataMgr& m = *LocalDataMgr::Ins;
    gotRewardIdList.Load(m.store, m.GetKey(LocalKeys::GotAchieveReward));
}

void LD_GotAchieveReward::Append(int achieveRewardId) {
    LocalDataMgr& m = *LocalDataMgr::Ins;
    if (m.IsTutorialShowing())
        return;
    gotRewardIdList.Append(m.store, m.GetKey(LocalKeys::GotAchieveReward), achieveRewardId);
}

}  // namespace emberdeck
