// The year's end on screen (see EatFoodPanel.h).
#include "game/view/economy/EatFoodPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CommonFunc.h"
#include "game/kit/EconomySound.h"
#include "game/kit/PanelKit.h"
#include "game/kit/ViewSettings.h"
#include "game/rules/economy/EconomyWords.h"
#include "game/rules/table/Card.h"
#include "game/view/economy/SettingsScreen.h"

namespace emberdeck {

namespace {
// The announcement: a plate in the middle over a light shade.
constexpr ember::Color kShade{0, 0, 0, 0.35f};
constexpr ember::Vec2 kPlatePos{960, 600};
constexpr ember::Vec2 kPlateSize{820, 300};
// Offsets from the plate's centre. The title covers 5 to 115 in height and the time line -115 to
// -25, so they stay apart inside a plate that reaches 150 each way.
constexpr ember::Vec2 kTitlePos{0, 60};
constexpr ember::Vec2 kTitleSize{780, 110};
constexpr float kTitleFont = 68;
constexpr ember::Vec2 kTimePos{0, -70};
constexpr ember::Vec2 kTimeSize{780, 90};
constexpr float kTimeFont = 40;
// While the meal runs: a banner at the top and an almost clear shade that keeps
// the player's hands off the table.
constexpr ember::Color kMealShade{0, 0, 0, 0.08f};
constexpr ember::Vec2 kBannerPos{960, 1000};
constexpr ember::Vec2 kBannerSize{620, 90};
constexpr float kBannerFont = 40;
}  // namespace

EatFoodPanel::EatFoodPanel(YearMeal& meal)
    : ember::RectNode("EatFoodPanel"),
      moveTime(meal.moveTime),
      eaters(meal.eaters),
      singleFood(meal.singleFood),
      idleStackFood(meal.idleStackFood),
      busyStackFood(meal.busyStackFood) {
    root = PanelKit::ScreenRoot(this);

    uiObj = PanelKit::ScreenLayer(root, "uiObj");
    PanelKit::Shade(uiObj, kShade);
    auto* plate = PanelKit::Plate(uiObj, "plate", kPlatePos, kPlateSize);
    yearsText = PanelKit::Label(plate, "yearsText", kTitlePos, kTitleSize, kTitleFont);
    yearsText->bold = true;
    yearsText->wrap = false;  // a large text size shrinks the title on its one line
    eatTimeText = PanelKit::Label(plate, "eatTimeText", kTimePos, kTimeSize, kTimeFont);

    showObj = PanelKit::ScreenLayer(root, "showObj");
    PanelKit::Shade(showObj, kMealShade);
    auto* banner = PanelKit::Plate(showObj, "banner", kBannerPos, kBannerSize);
    PanelKit::Label(banner, "text", {0, 0}, kBannerSize, kBannerFont, PanelKit::kInk, "🍽");
    showObj->SetActive(false);
    root->SetActive(false);
}

void EatFoodPanel::Show(int years) {
    // The year's end settles before anything else: open settings close, so the
    // table cannot be left half-fed.
    if (SettingsScreen::Ins)
        SettingsScreen::Ins->HideIfShowing();
    PlayEconomySound(AudioIndex::DayFinish);
    root->SetActive(true);
    uiObj->SetActive(true);
    showObj->SetActive(false);
    shownYear_ = years;
    Relabel();
}

void EatFoodPanel::Relabel() {
    if (!root->ActiveSelf())
        return;
    // The '1' in the worded title is the place of the year: for year 12 it gives way to "12".
    yearsText->text = PanelKit::ReplaceDigit(CommonFunc::UIWord(EconomyWords::EatFoodTitle), '1',
                                             std::to_string(shownYear_));
    eatTimeText->text = CommonFunc::UIWord(EconomyWords::EatFoodTime);
    // Found by the names given in the constructor; renaming either node there would leave the
    // banner's text unchanged without an error. The plate sign is written again because the whole
    // text is replaced.
    if (auto* banner = showObj->FindChild("banner"))
        if (auto* t = dynamic_cast<ember::Text*>(banner->FindChild("text")))
            t->text = "🍽  " + eatTimeText->text;
}

void EatFoodPanel::Hide() {
    root->SetActive(false);
    uiObj->SetActive(true);
    showObj->SetActive(false);
}

void EatFoodPanel::ShowMeal() {
    uiObj->SetActive(false);
    showObj->SetActive(true);
}

void EatFoodPanel::FlyBite(Card* bite, ember::Vec3 to, float seconds,
                           std::function<void()> arrived) {
    PlayEconomySound(AudioIndex::EatFood);
    // With less motion the bite is at its eater at once; the meal keeps its pace.
    ember::Engine::Ins->tweens.Move(bite, to, ViewSettings::LessMotion() ? 0.0f : seconds)
        .SetEase(ember::Ease::InOutCirc)
        .OnComplete(std::move(arrived));
}

}  // namespace emberdeck
