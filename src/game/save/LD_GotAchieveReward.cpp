// Collected star rewards (see LD_GotAchieveReward.h).
#include "game/save/LD_GotAchieveReward.h"

#include "engine/store/KeyValueStore.h"
#include "game/save/LocalKeys.h"
#include "game/save/SaveStore.h"

namespace emberdeck {

// Loads the collected star rewards into memory and adds new ones to memory and store together,
// except while the tutorial runs.
void LD_GotAchieveReward::Init() {
    SaveStore& m = *SaveStore::Ins;
    gotRewardIdList.Load(m.store, m.GetKey(LocalKeys::GotAchieveReward));
}

void LD_GotAchieveReward::Append(int achieveRewardId) {
    SaveStore& m = *SaveStore::Ins;
    if (m.IsTutorialShowing())
        return;
    // A reward already in the list writes nothing, so there is nothing to save.
    if (gotRewardIdList.Append(m.store, m.GetKey(LocalKeys::GotAchieveReward), achieveRewardId))
        m.store.Save();
}

}  // namespace emberdeck
