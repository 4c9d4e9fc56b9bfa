// The highlight of a top-row button: "TopCardBagScale" pulses it, "TopCardBagNormal"
// puts it back at its normal size. A switched-off animator plays nothing.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace ember {
class Node;
}

namespace emberdeck {

class PulseAnimator {
public:
    static constexpr const char* kScale = "TopCardBagScale";
    static constexpr const char* kNormal = "TopCardBagNormal";

    explicit PulseAnimator(ember::Node* target = nullptr) : target_(target) {}
    void SetTarget(ember::Node* target) { target_ = target; }

    void Play(const std::string& state);
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }
    const std::string& State() const { return state_; }
    // Back to the normal size at once.
    void ResetScale();
    // The button's normal size (a crowded row draws its buttons smaller); the pulse
    // swells from it. Puts the button at that size unless it is pulsing.
    void SetBaseScale(float scale);

private:
    ember::Ref<ember::Node> target_;
    ember::Tween pulse_;
    std::string state_ = kNormal;
    bool enabled_ = false;
    float base_ = 1;
};

}  // namespace emberdeck
