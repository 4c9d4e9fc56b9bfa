// The card encyclopedia, opened from the start screen: every card of the card
// table under its category, with how many of them the player has ever seen on
// the table. A seen card opens in the large card view with its values and its
// description; one never seen shows "???" and a card back.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/Canvas.h"

namespace ember {
class Image;
class Text;
}  // namespace ember

namespace emberdeck {

class BaiKeCard;
class Button;
class CardBookItem;
class DragScrollView;
class SmallItem;
struct CardCfg;

class BaiKePanel : public ember::Canvas {
public:
    static constexpr float kRowScale = 1.3f;

    BaiKePanel();
    ~BaiKePanel() override;
    static BaiKePanel* Ins;

    // Opens the encyclopedia, counted afresh from the save; back is the way back to
    // where it was opened from (the start screen shows itself again).
    void Show(std::function<void()> back = nullptr);
    // Closes the encyclopedia and goes back.
    void OnClickReturnBtn();
    // Shows a card in the large view, or with none the unseen card.
    void TouchItem(const CardCfg* cardCfg);
    void OnClickSmallItem(SmallItem* item);
    void OnGotNewCard(int cardId);
    // Stacks the category rows one under the other.
    void LayOutRows();
    // The card rows of the opened categories, top to bottom.
    std::vector<SmallItem*> CardRows() const;
    void OnDestroy() override;

    std::vector<CardBookItem*> groupItemlist;
    int allFindAmount = 0;
    int allTotalAmount = 0;
    BaiKeCard* baiKeCard = nullptr;
    ember::Text* totalText = nullptr;
    Button* returnBtn = nullptr;
    DragScrollView* scrollView = nullptr;
    ember::Image* decoration = nullptr;  // the open book the large card lies on

private:
    void RefreshTotal();
    uint64_t newCardSub_ = 0;
    std::function<void()> back_;
};

}  // namespace emberdeck
