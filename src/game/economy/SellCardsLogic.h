// Selling on the sell button: a dragged stack whose centre patch lies wholly on
// the button is sold for the sum of its cards' prices; its persons stay on the
// table, everything else goes.
#pragma once

#include "game/economy/PulseAnimator.h"

namespace ember {
class RectNode;
}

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
    void DisableAnimator();
};

}  // namespace emberdeck
