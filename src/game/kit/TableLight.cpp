// The light on the table (see TableLight.h).
#include "game/kit/TableLight.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace emberdeck {

TableLight* TableLight::Ins = nullptr;

namespace {
// Morning felt, and the felt of the year's last embers: warmer and darker.
const ember::Color kDawn = ember::Color::FromHex("#232830");
const ember::Color kDusk = ember::Color::FromHex("#1E140F");
// The warning: large ember-red letters, faint enough that cards read over them.
const ember::Color kWarning = ember::Color::FromHex("#E0502A");
constexpr float kWarningAlpha = 0.55f, kWarningLow = 0.25f;
constexpr float kWarningFont = 84, kWarningMinFont = 44;
constexpr ember::Vec2 kWarningSize{1400, 240};
constexpr float kPulseSeconds = 0.9f;
}  // namespace

TableLight::TableLight(ember::Image* felt) : ember::RectNode("TableLight"), felt_(felt) {
    Ins = this;
    warning = AddChild<ember::Text>("warning");
    warning->SetSize(kWarningSize);
    warning->fontSize = kWarningFont;
    warning->minFontSize = kWarningMinFont;
    warning->shrinkToFit = true;
    warning->bold = true;
    warning->color = {kWarning.r, kWarning.g, kWarning.b, 0};
    warning->SetActive(false);
    if (felt_)
        felt_->color = FeltAt(0);
}

TableLight::~TableLight() {
    if (Ins == this)
        Ins = nullptr;
}

ember::Color TableLight::FeltAt(float filled) {
    // Slow at first, the change gathers pace in the year's second half.
    const float t = std::clamp(filled, 0.0f, 1.0f);
    const float k = t * t * (3 - 2 * t);
    return {kDawn.r + (kDusk.r - kDawn.r) * k, kDawn.g + (kDusk.g - kDawn.g) * k,
            kDawn.b + (kDusk.b - kDawn.b) * k, 1};
}

void TableLight::SetYear(float filled) {
    if (filled < filled_ && ShowsLastMinute()) {
        pulse_.Kill();
        warning->SetActive(false);
    }
    filled_ = filled;
    if (felt_)
        felt_->color = FeltAt(filled);
}

void TableLight::ShowLastMinute(const std::string& words) {
    warning->text = words;
    warning->SetActive(true);
    warning->color.a = kWarningAlpha;
    pulse_.Kill();
    auto& tweens = ember::Engine::Ins->tweens;
    pulse_ = tweens.Sequence(this);
    pulse_.Append(tweens.Fade(warning, kWarningLow, kPulseSeconds))
        .Append(tweens.Fade(warning, kWarningAlpha, kPulseSeconds))
        .SetLoops(-1);
}

bool TableLight::ShowsLastMinute() const {
    return warning->ActiveSelf();
}

}  // namespace emberdeck
