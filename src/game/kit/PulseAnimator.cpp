// The highlight of a top-row button (see PulseAnimator.h).
#include "game/kit/PulseAnimator.h"

#include "engine/Engine.h"
#include "game/kit/ViewSettings.h"

namespace emberdeck {

namespace {
constexpr float kPulseScale = 1.12f;
constexpr float kPulseTime = 0.35f;  // one swell; it swells and shrinks in turn
}  // namespace

void PulseAnimator::Play(const std::string& state) {
    if (!enabled_ || !target_) {
        state_ = state;
        return;
    }
    // Dragging asks for the same state every frame: keep the pulse running.
    if (state == state_ && (state != kScale || pulse_.IsActive() || ViewSettings::LessMotion()))
        return;
    state_ = state;
    pulse_.Kill();
    if (state == kScale && ViewSettings::LessMotion()) {
        // Less motion: the button stands enlarged instead of pulsing.
        target_->SetLocalScale({base_ * kPulseScale, base_ * kPulseScale, 1});
    } else if (state == kScale) {
        pulse_ =
            ember::Engine::Ins->tweens
                .Scale(target_.Get(), {base_ * kPulseScale, base_ * kPulseScale, 1}, kPulseTime)
                .SetEase(ember::Ease::OutQuad)
                .SetRealTime()
                .SetLoops(-1, ember::LoopType::Yoyo);
    } else {
        ResetScale();
    }
}

void PulseAnimator::SetEnabled(bool on) {
    enabled_ = on;
    if (!on)
        pulse_.Kill();
}

void PulseAnimator::ResetScale() {
    pulse_.Kill();
    if (target_)
        target_->SetLocalScale({base_, base_, 1});
}

void PulseAnimator::SetBaseScale(float scale) {
    base_ = scale;
    if (target_ && !pulse_.IsActive() && state_ != kScale)
        target_->SetLocalScale({base_, base_, 1});
}

}  // namespace emberdeck
