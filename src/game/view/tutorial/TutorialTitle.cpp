// The title of a tutorial step (see TutorialTitle.h).
#include "game/view/tutorial/TutorialTitle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/PanelKit.h"

namespace emberdeck {

namespace {

// Layout in reference pixels: a wide plate a little above the middle of the screen.
constexpr ember::Vec2 kTitlePos{960, 640};
constexpr ember::Vec2 kTitleSize{980, 150};
constexpr float kTitleFont = 64;
constexpr ember::Color kTitleInk{0.45f, 0.22f, 0.05f, 1};

}  // namespace

TutorialTitle::TutorialTitle() : ember::RectNode("TutorialTitle") {
    auto* layer = PanelKit::ScreenLayer(this, "layer");
    auto* plate = PanelKit::Plate(layer, "plate", kTitlePos, kTitleSize);
    plate->raycastTarget = false;  // words only: the table under them stays in reach
    titleText = PanelKit::Label(plate, "titleText", {0, 0}, kTitleSize, kTitleFont, kTitleInk);
    titleText->bold = true;
    titleText->wrap = false;
    SetActive(false);
}

void TutorialTitle::Show(const std::string& text) {
    titleText->text = text;
    SetActive(true);
}

void TutorialTitle::Hide() {
    SetActive(false);
}

}  // namespace emberdeck
