// The short notice (see WordTips.h).
#include "game/kit/WordTips.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CommonFunc.h"

namespace emberdeck {

WordTips* WordTips::Instance = nullptr;

namespace {
constexpr ember::Vec2 kRibbon{1100, 96};
constexpr float kRestY = 120;  // above the centre, where the rise ends
constexpr float kFont = 40;
constexpr ember::Color kRibbonColor{0.1f, 0.07f, 0.05f, 0.85f};
constexpr ember::Color kTextColor{1.0f, 0.93f, 0.75f, 1};
}  // namespace

WordTips::WordTips() : ember::Canvas("WordTips", ember::CanvasMode::Screen) {
    Instance = this;
    WantsUpdate();
    sortOrder = 40;  // over every panel
    animRoot = AddChild<ember::Image>("Anim");
    animRoot->SetSize(kRibbon);
    animRoot->cornerRadius = kRibbon.y / 2;
    animRoot->raycastTarget = false;  // a notice never takes a tap
    contentText = animRoot->AddChild<ember::Text>("contentText");
    contentText->SetSize({kRibbon.x - 60, kRibbon.y});
    contentText->fontSize = kFont;
    contentText->wrap = false;
    animRoot->SetActive(false);
}

WordTips::~WordTips() {
    if (Instance == this)
        Instance = nullptr;
}

void WordTips::Show(const std::string& content) {
    contentText->text = content;
    animRoot->SetActive(true);
    playing_ = true;
    elapsed_ = 0;  // from its start, also when a notice is showing
    Apply();
}

void WordTips::Show(int wordId) {
    Show(CommonFunc::UIWord(wordId));
}

void WordTips::Update() {
    if (!playing_ || !ember::Engine::Ins)
        return;
    // Real time: a notice reads the same at double speed.
    elapsed_ += ember::Engine::Ins->clock.UnscaledDeltaTime();
    Apply();
}

void WordTips::Apply() {
    const float rise = std::min(1.0f, elapsed_ / kRiseSeconds);
    const float eased = 1 - (1 - rise) * (1 - rise);
    const float fadeStart = kRiseSeconds + kHoldSeconds;
    float alpha = eased;
    if (elapsed_ > fadeStart)
        alpha = std::max(0.0f, 1 - (elapsed_ - fadeStart) / kFadeSeconds);
    animRoot->SetLocalPosition({0, kRestY - kRise * (1 - eased), 0});
    animRoot->color = kRibbonColor;
    animRoot->color.a = kRibbonColor.a * alpha;
    contentText->color = kTextColor;
    contentText->color.a = alpha;
    if (elapsed_ >= fadeStart + kFadeSeconds) {
        playing_ = false;
        animRoot->SetActive(false);
    }
}

}  // namespace emberdeck
