// What the desktop's host asks of the screen that stands for a rewarded advert:
// show it and say at the end whether the player stayed for the reward. The
// screen of the view (RewardAdScreen) fills Ins when it is made and clears it
// when it goes; without one the host answers at once, with no reward.
#pragma once

#include <functional>

namespace emberdeck {

class RewardAdPlayer {
public:
    static inline RewardAdPlayer* Ins = nullptr;

    // done(true) when the player stayed to the end, done(false) when they left
    // first. Asked again while showing, the one before ends without reward.
    virtual void Show(std::function<void(bool rewarded)> done) = 0;

protected:
    ~RewardAdPlayer() = default;
};

}  // namespace emberdeck
