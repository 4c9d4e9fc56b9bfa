// One offer of the store: its picture, the stones it brings (with the bonus badge
// when there are extra stones), its price and its buy button; the removal of ads
// also says whether it is bought already.
#pragma once

#include <memory>

#include "engine/ui/RectNode.h"

namespace ember {
class Image;
class Text;
}  // namespace ember

namespace emberdeck {

class Button;
struct StoreCfg;

class StoreItem : public ember::RectNode {
public:
    StoreItem();
    ~StoreItem() override;

    Button* buyBtn = nullptr;
    ember::Text* priceText = nullptr;
    ember::Text* normalAmountText = nullptr;
    ember::Node* freeTipsObj = nullptr;  // the bonus badge
    ember::Text* freePercentText = nullptr;
    ember::Text* freeAmountText = nullptr;  // its parent is the bonus line
    ember::Node* moneyTypeObj = nullptr;
    ember::Node* stoneTypeObj = nullptr;
    ember::Image* iconImage = nullptr;
    std::shared_ptr<const StoreCfg> storeCfg;
    // Only on the removal of ads.
    ember::Node* notBuyObj = nullptr;
    ember::Node* hasBuyObj = nullptr;

    void Show(std::shared_ptr<const StoreCfg> cfg);
    void OnClickBuyBtn();
    // The removal of ads: shows bought or not from the saved flag.
    void ShowBoughtState();

    // The stones the offer gives, and the bonus line's numbers ("+15", "15%").
    static int StonesOf(const StoreCfg& cfg);
    static int FreePercent(const StoreCfg& cfg);  // 0 when NormalAmount is not positive

    // A paid offer delivered, on the main thread: the stones of the store record of
    // that id, and for the removal of ads the flag and its event.
    static void Deliver(int itemCfgId);
};

}  // namespace emberdeck
