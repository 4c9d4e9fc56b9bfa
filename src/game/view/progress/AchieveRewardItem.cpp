// A star reward on the total bar (see AchieveRewardItem.h).
#include "game/view/progress/AchieveRewardItem.h"
#include "game/rules/platform/ADSdkManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/config/AchieveRewardCfg.h"
#include "game/kit/PanelKit.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

namespace {
using ember::Color;
using ember::Vec2;
// Draws one star reward as a round button on the total bar and pays out its stones when clicked.
// Show places it and picks its state from the star count and the save: dim, collectable with a
// pulse, or collected and still. The interactable and isPulsing flags carry that state between
// calls, so Show can be repeated at each star update. OnClickReward accepts a click only in the
// collectable state and ends it.
constexpr Vec2 kSize{96, 96};
constexpr float kIconFont = 52;
constexpr Vec2 kStarsPos{0, -78};
constexpr Vec2 kStonesPos{0, 74};
constexpr Vec2 kLabelSize{130, 40};
constexpr float kLabelFont = 28;
constexpr Color kFace{0.97f, 0.93f, 0.84f, 1};
}  // namespace

AchieveRewardItem::AchieveRewardItem() : Button("AchieveRewardItem") {
    SetSize(kSize);
    color = kFace;
    cornerRadius = kSize.x / 2;
    outlineColor = PanelKit::kPlateEdge;
    outlineWidth = 4;
    clickSound = ClickSound::Stone;
    iconImg = PanelKit::Label(this, "iconImg", {0, 0}, kSize, kIconFont, Color::White(),
                              PanelKit::kStone);
    gotStarText =
        PanelKit::Label(this, "gotStarText", kStarsPos, kLabelSize, kLabelFont, Color::White());
    gotStarText->bold = true;
    rewardStoneText = PanelKit::Label(this, "rewardStoneText", kStonesPos, kLabelSize, kLabelFont,
                                      Color{0.55f, 0.85f, 1.0f, 1});
    rewardStoneText->bold = true;
    interactable = false;
    onClick = [this] { OnClickReward(); };
}

void AchieveRewardItem::Show(std::shared_ptr<const AchieveRewardCfg> reward, int stars,
                             int totalStars) {
    cfg = std::move(reward);
    if (!cfg)
        return;
    // A reward for 60 of 120 stars has share 0.5 and sits at 624 on a bar of 1248. Only x is
    // changed.
    const float share = totalStars > 0 ? static_cast<float>(cfg->GotStar) / totalStars : 0;
    const ember::Vec3 p = LocalPosition();
    SetLocalPosition({totalLength * share, p.y, p.z});
    gotStarText->text = "⭐" + std::to_string(cfg->GotStar);
    rewardStoneText->text = "+" + std::to_string(cfg->RewardStone);
    const bool reached = stars >= cfg->GotStar;
    const bool collected =
        LocalDataMgr::Ins && LocalDataMgr::Ins->gotAchieveReward.IsGotReward(cfg->id);
    iconImg->color = {1, 1, 1, reached ? 1.0f : kDimAlpha};
    color = {kFace.r, kFace.g, kFace.b, reached ? 1.0f : kDimAlpha};
    if (!reached || collected) {
        StopPulse();
        interactable = false;
        return;
    }
    interactable = true;
    // A running pulse is left alone; a second one would fight with it over the same scale.
    if (isPulsing)
        return;
    isPulsing = true;
    auto& tweens = ember::Engine::Ins->tweens;
    // One round takes 0.8 seconds, 0.4 up to 1.3 and 0.4 back to 1, and repeats until StopPulse
    // kills it.
    pulse_ = tweens.Sequence(this);
    pulse_.Append(tweens.Scale(this, {kPulseScale, kPulseScale, 1}, kPulseHalf))
        .Append(tweens.Scale(this, {1, 1, 1}, kPulseHalf))
        .SetLoops(-1)
        .SetRealTime();
}

// Killing the tween can leave the scale anywhere between 1 and 1.3, so it is set back by hand.
void AchieveRewardItem::StopPulse() {
    pulse_.Kill();
    pulse_ = {};
    isPulsing = false;
    SetLocalScale({1, 1, 1});
}

void AchieveRewardItem::OnClickReward() {
    if (!interactable || !cfg || !LocalDataMgr::Ins)
        return;
    if (LocalDataMgr::Ins->gotAchieveReward.IsGotReward(cfg->id))
        return;  // a second answer to one click pays nothing
    StopPulse();
    // Closed before the stones are paid, so a click arriving during the payment is refused by the
    // first check.
    interactable = false;
    LocalDataMgr::Ins->AddMagicStoneAmount(cfg->RewardStone);
    LocalDataMgr::Ins->gotAchieveReward.Append(cfg->id);
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::AchiveGotReward);
}

}  // namespace emberdeck
