// The one-minute warning (see RedTimeTipsPanel.h).
#include "game/economy/RedTimeTipsPanel.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/economy/PanelKit.h"

namespace emberdeck {

namespace {
constexpr ember::Vec2 kScreen{ember::Canvas::kReferenceWidth, ember::Canvas::kReferenceHeight};
constexpr ember::Color kRed{0.86f, 0.06f, 0.04f, 0};
// The red is a wide frame around the screen rather than a full fill, so the
// table stays readable while it flashes; the flash peaks at full alpha.
constexpr float kFrameWidth = 90;
constexpr int kFlashes = 3;
}  // namespace

RedTimeTipsPanel::RedTimeTipsPanel() : ember::RectNode("RedTimeTipsPanel") {
    SetPivot({0, 0});
    SetSize(kScreen);
    root = PanelKit::Rect(this, "root", {0, 0}, kScreen);
    root->SetPivot({0, 0});
    img =
        PanelKit::Img(root, "img", {kScreen.x / 2, kScreen.y / 2}, kScreen, ember::Color::Clear());
    img->outlineColor = kRed;
    img->outlineWidth = kFrameWidth;
    root->SetActive(false);
}

void RedTimeTipsPanel::Show() {
    root->SetActive(true);
    flash_.Kill();
    img->outlineColor.a = 0;
    auto& tweens = ember::Engine::Ins->tweens;
    auto alpha = [this](float a) { img->outlineColor.a = a; };
    flash_ = tweens.Sequence(this);
    flash_.Append(tweens.Value(this, 0, 1, changeTime, alpha).SetEase(ember::Ease::Flash))
        .Append(tweens.Value(this, 1, 0, changeTime, alpha).SetEase(ember::Ease::Flash))
        .SetLoops(kFlashes)
        .OnComplete([this] { root->SetActive(false); });
}

}  // namespace emberdeck
