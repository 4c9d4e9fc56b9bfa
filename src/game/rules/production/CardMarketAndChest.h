// The two special cards that work for the player: the market sells what lies on
// it, bottom card first, for twice its price; the treasure chest opens with its
// key once the player has watched an advert or paid magic stones.
#pragma once

namespace emberdeck {

class Card;
struct CardCfg;

class CardMarketAndChest {
public:
    // The market's selling loop; other cards are left alone.
    static void Action_MarketSell(Card& card, const CardCfg& cardCfg);
    // The chest's key button was pressed.
    static void OnClickBaoXiangKeyBtn(Card& card);
};

}  // namespace emberdeck
