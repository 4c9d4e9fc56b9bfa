// One category of the encyclopedia: its heading with how many of its cards were
// seen ("Buildings(3/10)") and a sign that opens the list of its cards ("+") or
// closes it ("-").
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/RectNode.h"

namespace ember {
class Text;
}

namespace emberdeck {

class Button;
class SmallItem;
struct CardClassCfg;

class CardBookItem : public ember::RectNode {
public:
    // In the row's own units (the encyclopedia draws rows at 1.3 times this).
    static constexpr float kWidth = 476.2f;
    static constexpr float kClosedHeight = 40;
    static constexpr float kCardStep = 46;
    static constexpr float kOpenExtra = 41;
    static constexpr float kCardX = 238.1f;

    explicit CardBookItem(std::shared_ptr<const CardClassCfg> cardClassCfg);

    // Counts the cards of the category and how many were seen; writes the heading.
    void Init();
    void OnClickAddBtn();
    // A card of this category was seen for the first time.
    void AddFind();
    void RefreshLabel();
    float Height() const { return Size().y; }

    std::shared_ptr<const CardClassCfg> cardClassCfg;
    int findAmount = 0;
    int totalAmount = 0;
    std::vector<SmallItem*> cardItemList;
    Button* addBtn = nullptr;  // the heading, whose click opens or closes the list
    ember::Text* addBtnLabel = nullptr;
    ember::Text* itemName = nullptr;

    // Filled by the encyclopedia that makes the row: a card of the opened list was
    // clicked, and the row opened or closed (its height changed).
    std::function<void(SmallItem* card)> onPickCard;
    std::function<void()> onResized;
};

}  // namespace emberdeck
