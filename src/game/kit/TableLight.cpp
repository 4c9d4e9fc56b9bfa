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
// The boards: how many lie across the table, the seam between two, and how much
// each board's wood is lighter or darker than the light of the year.
constexpr int kBoards = 7;
constexpr float kSeam = 5;
constexpr float kGrain[kBoards] = {1.04f, 0.97f, 1.07f, 1.0f, 0.95f, 1.05f, 0.99f};
constexpr float kSeamShade = 0.62f;

ember::Color Scaled(ember::Color c, float k) {
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), 1};
}
}  // namespace

TableLight::TableLight(ember::Image* felt) : ember::RectNode("TableLight"), felt_(felt) {
    Ins = this;
    for (int i = 0; i < kBoards; ++i) {
        auto* board = AddChild<ember::Image>("board");
        board->raycastTarget = false;
        boards_.push_back(board);
    }
    warning = AddChild<ember::Text>("warning");
    warning->SetSize(kWarningSize);
    warning->fontSize = kWarningFont;
    warning->minFontSize = kWarningMinFont;
    warning->shrinkToFit = true;
    warning->bold = true;
    warning->color = {kWarning.r, kWarning.g, kWarning.b, 0};
    warning->SetActive(false);
    Tint();
}

void TableLight::LayBoards() {
    const ember::Vec2 size = felt_ ? felt_->Size() : ember::Vec2{};
    if (size.x == laidFor_.x && size.y == laidFor_.y)
        return;
    laidFor_ = size;
    const float step = size.y / kBoards;
    for (int i = 0; i < kBoards; ++i) {
        boards_[size_t(i)]->SetSize({size.x, step - kSeam});
        boards_[size_t(i)]->SetLocalPosition({0, size.y / 2 - step * (float(i) + 0.5f), 0});
    }
}

void TableLight::Tint() {
    const ember::Color wood = FeltAt(filled_);
    if (felt_)
        felt_->color = Scaled(wood, kSeamShade);
    for (int i = 0; i < kBoards; ++i)
        boards_[size_t(i)]->color = Scaled(wood, kGrain[i]);
    LayBoards();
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
    // The warning goes when the year has run out (its meal is not the last minute)
    // and when a new year starts.
    if ((filled < filled_ || filled >= 1) && ShowsLastMinute()) {
        pulse_.Kill();
        warning->SetActive(false);
    }
    filled_ = filled;
    Tint();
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
