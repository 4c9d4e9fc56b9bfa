// The small panel that tells about the card in the player's hand while it is
// held: its name, its description and what it sells for (or that it cannot be
// sold). A description taller than the panel's window scrolls slowly down,
// rests, comes back up and goes round again for as long as the card is held.
#pragma once

#include "engine/ui/RectNode.h"
#include "game/core/Answering.h"
#include "game/rules/hand/HeldCardInfo.h"

namespace ember {
class Image;
class Text;
}  // namespace ember

namespace emberdeck {

class CardInfoPanel : public ember::RectNode, public HeldCardInfo {
public:
    CardInfoPanel();
    ~CardInfoPanel() override;
    static CardInfoPanel* Ins;

    void Show(const CardCfg& cfg) override;
    void Hide() override;
    void Update() override;

    // Where the description stands in its window: 0 at the top, growing as it
    // scrolls down.
    float DescOffset() const;
    float DescHeight() const { return descHeight_; }

    ember::Image* root = nullptr;
    ember::Text* nameText = nullptr;
    ember::Text* descText = nullptr;
    ember::RectNode* descRectTrans = nullptr;  // the description's holder that scrolls
    ember::Text* goldValueText = nullptr;
    ember::Node* cantSellTips = nullptr;

    float maskSizeY = 109;      // the window's height
    float offsetY = 39;         // the description scrolls this far ...
    float waitLookTime = 0.4f;  // seconds held at either end
    float lineMoveTime = 2;     // ... in this many seconds

private:
    void StopScroll();
    enum class Phase { Still, WaitFrame, ToTop, Down, Hold };
    Phase phase_ = Phase::Still;
    float phaseTime_ = 0;
    float fromY_ = 0;
    float descHeight_ = 0;

    // Seats this object as the answer to what the lower layers ask of it.
    Answering<HeldCardInfo> answeringHeldCardInfo_{this};
};

}  // namespace emberdeck
