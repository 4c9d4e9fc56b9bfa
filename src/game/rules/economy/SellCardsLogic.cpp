// Selling on the sell button (see SellCardsLogic.h).
#include "game/rules/economy/SellCardsLogic.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "game/config/CardCfg.h"
#include "game/core/GameConst.h"
#include "game/core/Saturate.h"
#include "game/kit/PanelKit.h"
#include "game/rules/economy/GoldBoxLogic.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/tutorial/TutorialWatch.h"

namespace emberdeck {

SellCardsLogic* SellCardsLogic::Ins = nullptr;

// The button may be null, as it is by default; IsCardGroupCanSell then refuses each stack and no
// preview is built.
SellCardsLogic::SellCardsLogic(ember::RectNode* sellBtn) : sellBtnTrans(sellBtn) {
    Ins = this;
    sellBtnAni.SetTarget(sellBtn);
}

SellCardsLogic::~SellCardsLogic() {
    if (Ins == this)
        Ins = nullptr;
}

// Changes nothing, so it can be asked on each move of a drag; TrySell asks it again at the drop,
// which keeps the highlight and the sale under the same rules.
bool SellCardsLogic::IsCardGroupCanSell(Card* movingCard) const {
    if (!movingCard || !sellBtnTrans || !sellBtnTrans->ActiveInHierarchy())
        return false;
    if (!CardLogic::IsGroupCardCanSell(movingCard))
        return false;
    if (!movingCard->smallRegionTrans ||
        !CardLogic::RectTransContains(sellBtnTrans, movingCard->smallRegionTrans))
        return false;
    // The tutorial can forbid a sale that is otherwise fine; with no tutorial watching, nothing
    // forbids it.
    return !TutorialWatch::Ins || TutorialWatch::Ins->IsSellingAllowed();
}

// The root must not be null, but a root without cfg counts as 0 and empty or cfg-less children are
// skipped. A root of 2 with children of 3 and 4 makes 9. SaturatingAdd is used because a plain int
// sum that overflows is undefined behaviour.
int SellCardsLogic::StackPrice(const Card* root) {
    int price = root->cfg ? root->cfg->SellGold : 0;
    for (const auto& child : root->childCardsList)
        if (child && child->cfg)
            price = SaturatingAdd(price, child->cfg->SellGold);
    return price;
}

bool SellCardsLogic::TrySell(Card* movingCard, bool& isCanSell) {
    isCanSell = false;
    if (!IsCardGroupCanSell(movingCard))
        return false;
    // Price and id are read first, because ClearGroupCards below takes the sold cards off the
    // table and the stack can no longer be relied on after it.
    const int price = StackPrice(movingCard);
    const int cardId = movingCard->Id();
    GoldBoxLogic::AddGoldAmount(price, false);
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->OnSellAction(cardId);
    CardLogic::ClearGroupCards(movingCard, false);
    if (TaskMgr::Ins)
        TaskMgr::Ins->SellCard();
    isCanSell = true;
    return true;
}

void SellCardsLogic::EnableAnimator() {
    sellBtnAni.SetEnabled(true);
    sellBtnAni.Play(PulseAnimator::kScale);
}

// Undoes both things a drag may have switched on, the pulse and the preview. The scale is reset
// last, once the animator is off.
void SellCardsLogic::DisableAnimator() {
    sellBtnAni.Play(PulseAnimator::kNormal);
    sellBtnAni.SetEnabled(false);
    sellBtnAni.ResetScale();
    HideSalePreview();
}

namespace {
// The preview, in the row's units (the cards' scale), drawn over the cards.
constexpr int kPreviewSortOrder = 5;
constexpr ember::Vec2 kPreviewSize{200, 172};
const ember::Color kPreviewFace = ember::Color::FromHex("#DB9E29F2");
const ember::Color kPreviewEdge = ember::Color::FromHex("#FFF2B3");
constexpr float kPreviewEdgeWidth = 8;
constexpr float kPreviewIconFont = 70;
constexpr ember::Vec2 kPriceSize{190, 52};
constexpr float kPriceY = -52, kPriceFont = 40;
}  // namespace

// Built on first use and then kept. If the button has no grandparent to hang it on, salePreview_
// stays null and ShowSalePreview shows nothing; the next call tries again.
void SellCardsLogic::BuildSalePreview() {
    if (salePreview_ || !sellBtnTrans || !sellBtnTrans->Parent() ||
        !sellBtnTrans->Parent()->Parent())
        return;
    // Hung on the button's grandparent, not on the button, whose pulsing scale a child would take
    // on.
    auto* canvas = sellBtnTrans->Parent()->Parent()->AddChild<ember::Canvas>(
        "SalePreview", ember::CanvasMode::World);
    canvas->sortOrder = kPreviewSortOrder;
    canvas->sortByDepth = false;
    canvas->SetLocalScale({GameConst::uiRootScale, GameConst::uiRootScale, 1});
    auto* face = PanelKit::Img(canvas, "bag", {0, 0}, kPreviewSize, kPreviewFace, 28);
    face->outlineColor = kPreviewEdge;
    face->outlineWidth = kPreviewEdgeWidth;
    PanelKit::Label(face, "icon", {0, 14}, kPreviewSize, kPreviewIconFont, ember::Color::White(),
                    "💰");
    salePriceText_ =
        PanelKit::Label(face, "price", {0, kPriceY}, kPriceSize, kPriceFont, ember::Color::White());
    salePriceText_->bold = true;
    salePriceText_->outlineColor = PanelKit::kPlateEdge;
    salePriceText_->outlineWidth = 2;
    canvas->SetActive(false);
    salePreview_ = canvas;
}

void SellCardsLogic::ShowSalePreview(int price) {
    BuildSalePreview();
    if (!salePreview_)
        return;
    salePreview_->SetActive(true);
    // Placed anew at each showing, so it appears where the button is now. salePriceText_ needs no
    // check of its own, since it is set before salePreview_ in the same build.
    salePreview_->SetPosition(sellBtnTrans->Position());
    salePriceText_->text = "+" + std::to_string(price) + " 🪙";
}

void SellCardsLogic::HideSalePreview() {
    // Before the first preview is built there is nothing to hide, so DisableAnimator may call this
    // at any time.
    if (salePreview_)
        salePreview_->SetActive(false);
}

std::string SellCardsLogic::SalePreviewText() const {
    // Hiding leaves the text in place, so the last price is still returned then;
    // IsSalePreviewShown tells whether it is on screen.
    return salePriceText_ ? salePriceText_->text : std::string();
}

bool SellCardsLogic::IsSalePreviewShown() const {
    return salePreview_ && salePreview_->ActiveSelf();
}

}  // namespace emberdeck
