// The tutorial's speech panel (see TutorialPanel.h).
#include "game/view/tutorial/TutorialPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/PanelKit.h"

namespace emberdeck {

namespace {

// Layout in reference pixels: a plate in the bottom left corner, the guide's
// picture on its left, the words beside it. Cards are laid out clear of it.
constexpr ember::Vec2 kPanelPos{420, 150};
constexpr ember::Vec2 kPanelSize{760, 210};
constexpr ember::Vec2 kRolePos{-290, 0};
constexpr ember::Vec2 kRoleSize{150, 150};
constexpr float kRoleFont = 110;
constexpr ember::Vec2 kTextPos{85, 0};
constexpr ember::Vec2 kTextSize{560, 180};
constexpr float kTextFont = 30;
// The two guides of the vale: the old owl and the young fox.
constexpr const char* kRole1Picture = "🦉";
constexpr const char* kRole2Picture = "🦊";

}  // namespace

TutorialPanel::TutorialPanel() : ember::RectNode("TutorialPanel") {
    root = PanelKit::ScreenLayer(this, "root");
    auto* plate = PanelKit::Plate(root, "plate", kPanelPos, kPanelSize);
    plate->raycastTarget = false;  // words only: the table under them stays in reach
    role1 = PanelKit::Label(plate, "role1", kRolePos, kRoleSize, kRoleFont, PanelKit::kInk,
                            kRole1Picture);
    role2 = PanelKit::Label(plate, "role2", kRolePos, kRoleSize, kRoleFont, PanelKit::kInk,
                            kRole2Picture);
    roleText = PanelKit::Label(plate, "roleText", kTextPos, kTextSize, kTextFont);
    roleText->align = ember::TextAlign::Left;
    role2->SetActive(false);
    root->SetActive(false);
}

void TutorialPanel::Show(const std::string& text) {
    root->SetActive(true);
    role1->SetActive(isShowRole1);
    role2->SetActive(!isShowRole1);
    isShowRole1 = !isShowRole1;
    roleText->text = text;
}

void TutorialPanel::Hide() {
    root->SetActive(false);
}

bool TutorialPanel::IsShown() const {
    return root->ActiveSelf();
}

}  // namespace emberdeck
