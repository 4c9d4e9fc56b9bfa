// A star reward on the achievement panel's total bar: dim until enough stars are
// collected, then pulsing until the player collects its magic stones, then still.
#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "game/kit/Button.h"

namespace ember {
class Text;
}

namespace emberdeck {

struct AchieveRewardCfg;

class AchieveRewardItem : public Button {
public:
    AchieveRewardItem();

    ember::Text* iconImg = nullptr;  // the stone icon
    ember::Text* gotStarText = nullptr;
    ember::Text* rewardStoneText = nullptr;
    std::shared_ptr<const AchieveRewardCfg> cfg;
    float totalLength = 1248;  // the length of the total bar
    bool isPulsing = false;

    static constexpr float kDimAlpha = 94.0f / 255.0f;
    static constexpr float kPulseScale = 1.3f;
    static constexpr float kPulseHalf = 0.4f;  // seconds up, and as long back

    // Places the slot along the bar and shows its state for the stars collected.
    void Show(std::shared_ptr<const AchieveRewardCfg> reward, int stars, int totalStars);
    void OnClickReward();

private:
    void StopPulse();
    ember::Tween pulse_;
};

}  // namespace emberdeck
