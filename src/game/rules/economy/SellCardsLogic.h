// Selling on the sell button: a dragged stack whose centre patch lies wholly on
// the button is sold for the sum of its cards' prices; its persons stay on the
// table, everything else goes.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/kit/PulseAnimator.h"

namespace ember {
class Canvas;
class RectNode;
class Text;
}  // namespace ember

namespace emberdeck {

class Card;

class SellCardsLogic {
public:
    explicit SellCardsLogic(ember::RectNode* sellBtn = nullptr);
    ~SellCardsLogic();
    SellCardsLogic(const SellCardsLogic&) = delete;
    SellCardsLogic& operator=(const SellCardsLogic&) = delete;
    static SellCardsLogic* Ins;

    ember::RectNode* sellBtnTrans = nullptr;
    PulseAnimator sellBtnAni;

    // The stack can be sold and lies on the button (the highlight while dragging).
    bool IsCardGroupCanSell(Card* movingCard) const;
    // Sells the dropped stack; true (and isCanSell) when it was sold.
    bool TrySell(Card* movingCard, bool& isCanSell);
    // The price of a stack: the root's and every stacked card's.
    static int StackPrice(const Card* root);

    void EnableAnimator();
    // Also takes the sale preview away.
    void DisableAnimator();
    // While a sellable stack is held over the button: the money bag shows over the
    // held cards with what they fetch, so the player sees they will be sold.
    void ShowSalePreview(int price);
    void HideSalePreview();
    bool IsSalePreviewShown() const;
    // What the preview says the held cards fetch ("+3 🪙"); empty before the first.
    std::string SalePreviewText() const;

private:
    void BuildSalePreview();
    ember::Ref<ember::Canvas> salePreview_;
    ember::Text* salePriceText_ = nullptr;
};

}  // namespace emberdeck
