// The held card's description (see CardInfoPanel.h).
#include "game/view/progress/CardInfoPanel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/config/CardCfg.h"
#include "game/config/CommonFunc.h"
#include "game/kit/PanelKit.h"
#include "game/kit/TextSize.h"
#include "game/kit/UIWordItem.h"
#include "game/rules/economy/YearMeal.h"

namespace emberdeck {

// Fills a small plate with a card's texts and scrolls a long description by moving its holder
// behind a clipping window. Show measures the text and sets the phase to WaitFrame; Update then
// settles on Still for text that fits, or loops through ToTop, Down and Hold. Hide and every Show
// that isn't refused go through StopScroll, so a new card begins at the top. The holder's local y
// is half the window's height plus the scroll offset.
CardInfoPanel* CardInfoPanel::Ins = nullptr;

namespace {
using ember::Color;
using ember::Vec2;

constexpr int kCannotSellWord = 135;

// In reference pixels from the bottom left of the screen: the lower left corner,
// where the hand seldom is, clear of the cards' badges above it.
constexpr Vec2 kPanelPos{250, 118};
constexpr Vec2 kPanelSize{460, 210};
// The plate's children from its centre.
constexpr Vec2 kNamePos{-53, 76};
constexpr Vec2 kNameSize{314, 42};  // ends clear of the price or the cannot-sell note
constexpr float kNameFont = 30;
constexpr Vec2 kGoldPos{175, 76};
constexpr Vec2 kGoldSize{90, 40};
constexpr float kDescWidth = 420;
constexpr float kDescFont = 22;
constexpr float kMaskTop = 48;  // the window's top edge
constexpr Color kPanelColor{0.12f, 0.09f, 0.07f, 0.9f};
constexpr Color kLight{0.97f, 0.93f, 0.84f, 1};
constexpr Color kGold{1.0f, 0.8f, 0.3f, 1};
}  // namespace

CardInfoPanel::CardInfoPanel() : ember::RectNode("CardInfoPanel") {
    Ins = this;
    WantsUpdate();
    SetPivot({0, 0});
    SetSize(PanelKit::kScreen);
    root = PanelKit::Img(this, "root", kPanelPos, kPanelSize, kPanelColor, 18);
    nameText = PanelKit::Label(root, "nameText", kNamePos, kNameSize, kNameFont, kLight);
    nameText->bold = true;
    nameText->wrap = false;
    nameText->align = ember::TextAlign::Left;
    goldValueText = PanelKit::Label(root, "goldValueText", kGoldPos, kGoldSize, kNameFont, kGold);
    goldValueText->wrap = false;
    auto* cant = root->AddChild<UIWordItem>(kCannotSellWord, "cantSellTips");
    cant->SetLocalPosition({kGoldPos.x - 20, kGoldPos.y, 0});
    cant->SetSize({130, kGoldSize.y});
    cant->fontSize = 18;
    cant->color = Color{0.9f, 0.55f, 0.45f, 1};
    cant->wrap = false;  // one line beside the name, shrunk at a large text size
    cantSellTips = cant;
    // The window is a clipping view; the description hangs from its top edge.
    auto* mask = root->AddChild<ember::ScrollView>("descMask");
    mask->SetSize({kDescWidth, maskSizeY});
    mask->SetLocalPosition({0, kMaskTop - maskSizeY / 2, 0});
    mask->color = Color::Clear();
    mask->raycastTarget = false;
    mask->vertical = false;
    mask->ClampContent();
    descRectTrans = mask->Content();
    descText = PanelKit::Label(descRectTrans, "descText", {kDescWidth / 2, 0}, {kDescWidth, 0},
                               kDescFont, kLight);
    descText->align = ember::TextAlign::Left;
    descText->valign = ember::TextVAlign::Top;
    descText->SetPivot({0.5f, 1});
    root->SetActive(false);
}

CardInfoPanel::~CardInfoPanel() {
    // A newer panel may already have taken Ins; only the current holder clears it.
    if (Ins == this)
        Ins = nullptr;
}

float CardInfoPanel::DescOffset() const {
    // Undoes the half window that StopScroll and Update add, so a holder at 54.5 reads as offset
    // 0.
    return descRectTrans->LocalPosition().y - maskSizeY / 2;
}

void CardInfoPanel::Show(const CardCfg& cfg) {
    // During card selling the call is ignored and the panel keeps the state it had.
    if (YearMeal::Ins && YearMeal::Ins->isSellingCards)
        return;
    root->SetActive(true);
    nameText->text = cfg.Name;
    descText->text = cfg.Desc;
    // Zero still counts as a price; only a negative value brings up the cannot-sell words.
    const bool sellable = cfg.SellGold >= 0;
    goldValueText->SetActive(sellable);
    cantSellTips->SetActive(!sellable);
    if (sellable)
        goldValueText->text = "🪙" + std::to_string(cfg.SellGold);
    StopScroll();
    descHeight_ = TextSize::Height(cfg.Desc, kDescFont, kDescWidth);
    // The box is at least as tall as the window, while descHeight_ keeps the measured height that
    // decides whether to scroll.
    descText->SetSize({kDescWidth, std::max(descHeight_, maskSizeY)});
    // The text has its size only after it is laid out: the scroll starts next frame.
    phase_ = Phase::WaitFrame;
}

void CardInfoPanel::Hide() {
    StopScroll();
    root->SetActive(false);
}

void CardInfoPanel::StopScroll() {
    phase_ = Phase::Still;
    phaseTime_ = 0;
    ember::Vec3 p = descRectTrans->LocalPosition();
    p.y = maskSizeY / 2;  // the description's top at the window's top
    descRectTrans->SetLocalPosition(p);
}

void CardInfoPanel::Update() {
    if (phase_ == Phase::Still || !root->ActiveSelf())
        return;
    const float span = descHeight_ - maskSizeY;
    if (phase_ == Phase::WaitFrame) {
        // Text that fits has a span of zero or less and stays still, which also keeps the later
        // division by downTime away from zero.
        phase_ = span > 0 ? Phase::ToTop : Phase::Still;
        phaseTime_ = 0;
        // StopScroll left the offset at 0, so the first ToTop is simply a rest at the top.
        fromY_ = DescOffset();
        return;
    }
    // Real time: the description reads at the same pace at either game speed.
    phaseTime_ += ember::Engine::Ins ? ember::Engine::Ins->clock.UnscaledDeltaTime() : 0;
    auto setOffset = [this](float y) {
        ember::Vec3 p = descRectTrans->LocalPosition();
        p.y = maskSizeY / 2 + y;
        descRectTrans->SetLocalPosition(p);
    };
    // The speed is constant, so longer text takes longer: a height of 187 gives a span of 78, and
    // 78 / 39 * 2 = 4 seconds.
    const float downTime = span / offsetY * lineMoveTime;
    switch (phase_) {
        case Phase::ToTop:
            // Slides evenly back to 0: from 78, after 0.1 of 0.4 seconds, it stands at 58.5. The
            // clamp stops a long frame from overshooting the top.
            setOffset(fromY_ * std::max(0.0f, 1 - phaseTime_ / waitLookTime));
            if (phaseTime_ >= waitLookTime) {
                phase_ = Phase::Down;
                // The time left over passes to the next phase, so the loop's pace doesn't depend
                // on frame length.
                phaseTime_ -= waitLookTime;
            }
            break;
        case Phase::Down:
            setOffset(span * std::min(1.0f, phaseTime_ / downTime));
            if (phaseTime_ >= downTime) {
                phase_ = Phase::Hold;
                phaseTime_ -= downTime;
            }
            break;
        case Phase::Hold:
            // Nothing moves here: the last Down step was clamped to exactly span.
            if (phaseTime_ >= waitLookTime) {
                phase_ = Phase::ToTop;
                phaseTime_ -= waitLookTime;
                // The return starts from the bottom, where Down ended.
                fromY_ = span;
            }
            break;
        default:
            break;
    }
}

}  // namespace emberdeck
