// The selling phase of a year end (see SellMoreCardPanel.h).
#include "game/view/economy/SellMoreCardPanel.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CommonFunc.h"
#include "game/core/EventClass.h"
#include "game/kit/PanelKit.h"
#include "game/rules/economy/EconomyWords.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/table/GameDataMgr.h"

namespace emberdeck {

namespace {
// A banner over the upper table that leaves the top row and the cards free: the
// player sells by dragging cards past it onto the sell button.
// The title keeps clear of the plate's top edge and of the note under it, which
// may take two lines and grows smaller rather than reach the count below.
constexpr ember::Vec2 kPlatePos{960, 740};
constexpr ember::Vec2 kPlateSize{900, 260};
constexpr ember::Vec2 kYearPos{0, 84};
constexpr ember::Vec2 kYearSize{860, 56};
constexpr float kYearFont = 40;
constexpr ember::Vec2 kTipsPos{0, 8};
constexpr ember::Vec2 kTipsSize{860, 76};
constexpr float kTipsFont = 32, kTipsMinFont = 22;
constexpr ember::Vec2 kSellPos{0, -80};
constexpr ember::Vec2 kSellSize{860, 50};
constexpr float kSellFont = 34;
constexpr ember::Color kSellColor{0.72f, 0.16f, 0.05f, 1};
}  // namespace

SellMoreCardPanel::SellMoreCardPanel() : ember::RectNode("SellMoreCardPanel") {
    root = PanelKit::ScreenRoot(this);
    auto* plate = PanelKit::Plate(root, "plate", kPlatePos, kPlateSize);
    plate->raycastTarget = false;
    yearsText = PanelKit::Label(plate, "yearsText", kYearPos, kYearSize, kYearFont);
    yearsText->bold = true;
    tipsText = PanelKit::Label(plate, "tipsText", kTipsPos, kTipsSize, kTipsFont);
    tipsText->shrinkToFit = true;
    tipsText->minFontSize = kTipsMinFont;
    sellText = PanelKit::Label(plate, "sellText", kSellPos, kSellSize, kSellFont, kSellColor);
    sellText->bold = true;
    root->SetActive(false);
    sub_ = EventClass::OnCardsAmountUpdate.Add([this] { UpdateShow(); });
}

SellMoreCardPanel::~SellMoreCardPanel() {
    // The handler captures this, so it has to go with the panel; a later card change would
    // otherwise call into a destroyed object.
    EventClass::OnCardsAmountUpdate.Remove(sub_);
}

void SellMoreCardPanel::Show() {
    root->SetActive(true);
    UpdateShow();
    // The phase may have ended inside UpdateShow already.
    if (root->ActiveSelf() && gameMaskRegions)
        gameMaskRegions->SetActive(true);
}

void SellMoreCardPanel::UpdateShow() {
    if (!YearMeal::Ins || !YearMeal::Ins->isSellingCards || !GameDataMgr::Ins)
        return;
    // The phase belongs to this panel only while it is open.
    if (!root->ActiveSelf())
        return;
    const int excess = GameDataMgr::Ins->cardsAmount - GameDataMgr::Ins->cardAmountLimit;
    if (excess <= 0)
        return;  // the year's end closes the panel and goes on to the new year
    const int year = GameTimerMgr::Ins ? GameTimerMgr::Ins->spendDays : 1;
    const std::string n = std::to_string(excess);
    yearsText->text = PanelKit::ReplaceDigit(CommonFunc::UIWord(EconomyWords::EatFoodTitle), '1',
                                             std::to_string(year));
    tipsText->text = PanelKit::ReplaceDigit(CommonFunc::UIWord(EconomyWords::SellTips), '2', n);
    sellText->text = PanelKit::ReplaceDigit(CommonFunc::UIWord(EconomyWords::SellText), '2', n);
}

// The clock that Show paused stays paused here; starting it again is left to what follows the
// phase.
void SellMoreCardPanel::Hide() {
    root->SetActive(false);
    if (gameMaskRegions)
        gameMaskRegions->SetActive(false);
}

}  // namespace emberdeck
