// The new-year notice (see NewYearPanel.h).
#include "game/view/economy/NewYearPanel.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CommonFunc.h"
#include "game/core/Saturate.h"
#include "game/kit/PanelKit.h"
#include "game/rules/economy/EconomyWords.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/view/economy/SettingsScreen.h"

namespace emberdeck {

namespace {
// Shows a one-line notice of the coming year on a plate that stays built and is only switched on
// and off. The active flag of root is the whole shown state: Show sets it and words the line, Hide
// clears it, and IsShowing and Relabel read it.
constexpr ember::Vec2 kPlatePos{960, 600};
constexpr ember::Vec2 kPlateSize{760, 200};
constexpr float kFontSize = 64;
}  // namespace

NewYearPanel::NewYearPanel() : ember::RectNode("NewYearPanel") {
    root = PanelKit::ScreenRoot(this);
    auto* plate = PanelKit::Plate(root, "plate", kPlatePos, kPlateSize);
    yearsText = PanelKit::Label(plate, "yearsText", {0, 0}, kPlateSize, kFontSize);
    yearsText->bold = true;
    root->SetActive(false);
}

void NewYearPanel::Relabel() {
    if (!root->ActiveSelf())
        return;
    // With spendDays at 4 the notice says 5, put where the word carries its 2; without a year
    // clock it says 1.
    const int coming = SaturatingAdd(GameTimerMgr::Ins ? GameTimerMgr::Ins->spendDays : 0, 1);
    yearsText->text = PanelKit::ReplaceDigit(CommonFunc::UIWord(EconomyWords::NewYear), '2',
                                             std::to_string(coming));
}

void NewYearPanel::Show() {
    // The notice settles by itself in a moment; settings opened in the selling
    // phase close for it.
    if (SettingsScreen::Ins)
        SettingsScreen::Ins->HideIfShowing();
    root->SetActive(true);
    // Comes after root is activated, because Relabel returns early on a hidden notice and would
    // leave the old year standing.
    Relabel();
}

bool NewYearPanel::IsShowing() const {
    return root->ActiveSelf();
}

void NewYearPanel::Hide() {
    root->SetActive(false);
}

}  // namespace emberdeck
