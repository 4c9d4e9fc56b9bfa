// What a rewarded advert is on the desktop: a pause screen of five real seconds
// that says an advert would play here. The year clock holds while it shows, as
// a phone's game holds behind its advert. Staying to the end earns the reward;
// leaving early earns nothing.
#pragma once

#include <functional>

#include "engine/ui/Canvas.h"
#include "game/core/Answering.h"
#include "game/rules/platform/RewardAdPlayer.h"

namespace ember {
class RectNode;
class Text;
}  // namespace ember

namespace emberdeck {

class Button;

class RewardAdScreen : public ember::Canvas, public RewardAdPlayer {
public:
    RewardAdScreen();
    ~RewardAdScreen() override;
    static RewardAdScreen* Ins;

    static constexpr float kSeconds = 5;

    ember::RectNode* root = nullptr;
    ember::Text* countText = nullptr;
    Button* leaveBtn = nullptr;

    // Opens the screen; done(true) after kSeconds of real time, done(false) when the
    // player leaves first. A screen already open is ended without reward.
    void Show(std::function<void(bool rewarded)> done) override;
    void Leave();
    bool IsShowing() const;

    void Update() override;

private:
    void Finish(bool rewarded);
    std::function<void(bool)> done_;
    float remaining_ = 0;
    bool wasPaused_ = false;  // the clock was held already when the screen came up

    // Seats this object as the answer to what the lower layers ask of it.
    Answering<RewardAdPlayer> answeringRewardAdPlayer_{this};
};

}  // namespace emberdeck
