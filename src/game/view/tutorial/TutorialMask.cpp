// The black fade between tutorial steps (see TutorialMask.h).
#include "game/view/tutorial/TutorialMask.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIFixMgr.h"

namespace emberdeck {

// Covers a change with a fade to black and back. Show builds one tween sequence on a black image
// that starts out hidden: its alpha rises to 1, the change runs, the alpha falls to 0, and the
// finish call runs just before root is hidden. Show and Stop both kill the sequence held in fade_
// first, so at most one fade drives the image.
TutorialMask::TutorialMask() : ember::RectNode("TutorialMask") {
    root = PanelKit::ScreenLayer(this, "root");
    maskImage = PanelKit::Img(root, "maskImage", PanelKit::kScreen * 0.5f, PanelKit::kScreen,
                              ember::Color{0, 0, 0, 0});
    // Up, it takes the pointer: nothing under it reacts while the step changes.
    maskImage->raycastTarget = true;
    if (auto* fix = UIFixMgr::Ins)
        fix->AddBigBg(maskImage);
    root->SetActive(false);
}

void TutorialMask::Show(std::function<void()> changeCall, std::function<void()> finishCall,
                        float changeTime) {
    auto& tweens = ember::Engine::Ins->tweens;
    fade_.Kill();
    root->SetActive(true);
    maskImage->color = ember::Color{0, 0, 0, 0};
    ember::Image* mask = maskImage;
    fade_ = tweens.Sequence(this);
    // With a changeTime of 0.5 the change runs half a second after the start, and the mask hides
    // after one second.
    fade_.Append(tweens.Value(this, 0, 1, changeTime, [mask](float a) { mask->color.a = a; }))
        .AppendCallback([changeCall = std::move(changeCall)] {
            if (changeCall)
                changeCall();
        })
        .Append(tweens.Value(this, 1, 0, changeTime, [mask](float a) { mask->color.a = a; }))
        .AppendCallback([this, finishCall = std::move(finishCall)] {
            fade_ = {};
            if (finishCall)
                finishCall();
            root->SetActive(false);
        });
}

void TutorialMask::Stop() {
    fade_.Kill();
    fade_ = {};
    maskImage->color.a = 0;
    root->SetActive(false);
}

bool TutorialMask::IsFading() const {
    return fade_.IsActive();
}

}  // namespace emberdeck
