// The achievement star rewards already collected ("GotAchieveReward"); outlive games.
#pragma once

#include "game/save/IdList.h"

namespace emberdeck {

class LD_GotAchieveReward {
public:
    void Init();  // reads the list, replacing what is held
    void Append(int achieveRewardId);
    bool IsGotReward(int achieveRewardId) const {
        return gotRewardIdList.Contains(achieveRewardId);
    }

    IdList gotRewardIdList;  // ids and gotRewardIdListStr
};

}  // namespace emberdeck
