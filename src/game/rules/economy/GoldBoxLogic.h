// The gold box: the one way gold changes, and buying card bags with the box (the
// box dropped alone on an unlocked bag it can pay for buys it, and the bag drops
// out onto the table).
#pragma once

#include "game/core/Answering.h"
#include "game/rules/table/GoldPurse.h"

namespace emberdeck {

class Card;
class CardBagItem;

class GoldBoxLogic : public GoldPurse {
public:
    GoldBoxLogic();
    ~GoldBoxLogic();
    GoldBoxLogic(const GoldBoxLogic&) = delete;
    GoldBoxLogic& operator=(const GoldBoxLogic&) = delete;
    static GoldBoxLogic* Ins;

    // Where the gold box goes back to after a purchase.
    static constexpr float kHomeX = -3.872683f;
    static constexpr float kHomeY = 0.8594893f;

    // The dragged gold box lies on an unlocked bag it can pay for; cardBagIndex
    // is that bag's place in the row (from 0).
    bool IsCanUseGoldBoxBuyCardBag(Card* rootCard, int& cardBagIndex) const;
    // The dropped gold box lies on a bag (true); isCanBuy tells whether it bought it.
    bool TryBuyCardBag(Card* rootCard, bool& isCanBuy);

    // The gold of a gold card made on the table, added to the gold owned.
    void TakeGold(int amount) override;
    // The one way gold changes: adds the (possibly negative) amount to the gold
    // owned and to the gold box's number, with its little show (a puff, or the
    // coins of a task reward when isFromTask), the sound and the triggers that
    // watch the gold owned.
    static void AddGoldAmount(int addAmount, bool isFromTask);

    void EnableCardBagAnimator(int index);
    void DisableAllAnimators();

private:
    // The first shown bag button under the box's centre patch, or -1.
    int BagUnder(Card* goldBox) const;
    // The bag a lone gold box lies on (index: its place in the row), or null.
    CardBagItem* BagUnderLoneBox(Card* rootCard, int& index) const;

    // Seats this object as the answer to what the lower layers ask of it.
    Answering<GoldPurse> answeringGoldPurse_{this};
};

}  // namespace emberdeck
