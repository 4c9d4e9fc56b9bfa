// The one-minute warning (see RedTimeTipsPanel.h).
#include "game/view/economy/RedTimeTipsPanel.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIFixMgr.h"

namespace emberdeck {

namespace {
using PanelKit::kScreen;
constexpr ember::Color kRed{0.86f, 0.06f, 0.04f, 0};
// A red veil over the screen; it peaks well below opaque so the table stays
// readable while it flashes.
constexpr float kPeakAlpha = 0.38f;
constexpr int kFlashes = 3;
}  // namespace

RedTimeTipsPanel::RedTimeTipsPanel() : ember::RectNode("RedTimeTipsPanel") {
    root = PanelKit::ScreenRoot(this);
    img = PanelKit::Img(root, "img", {kScreen.x / 2, kScreen.y / 2}, kScreen, kRed);
    if (auto* fix = UIFixMgr::Ins)
        fix->AddBigBg(img);
    root->SetActive(false);
}

void RedTimeTipsPanel::Show() {
    root->SetActive(true);
    flash_.Kill();
    img->color.a = 0;
    auto& tweens = ember::Engine::Ins->tweens;
    flash_ = tweens.Sequence(this);
    flash_.Append(tweens.Fade(img, kPeakAlpha, changeTime).SetEase(ember::Ease::Flash))
        .Append(tweens.Fade(img, 0, changeTime).SetEase(ember::Ease::Flash))
        .SetLoops(kFlashes)
        .OnComplete([this] { root->SetActive(false); });
}

}  // namespace emberdeck
