// The store: one offer per store record (stone packs and the removal of ads), the
// player's magic stones, and a close button. It opens over whatever asked for it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Canvas.h"

namespace ember {
class RectNode;
class Text;
}  // namespace ember

namespace emberdeck {

class Button;
class StoreItem;
class UIWordItem;

class StorePanel : public ember::Canvas {
public:
    StorePanel();
    ~StorePanel() override;
    static StorePanel* Ins;

    ember::RectNode* root = nullptr;
    Button* closeBtn = nullptr;
    std::vector<StoreItem*> items;  // one per store record, in table order
    ember::Text* magicStoneText = nullptr;
    // Said where purchases cannot be made (the desktop); hidden elsewhere.
    UIWordItem* notSoldText = nullptr;

    // Lays the offers out from the store table; done once, at the first show at the latest.
    void SetUp();
    void Show();
    void Hide();
    bool IsShowing() const;
    void ShowBoughtStates();
    void OnUpdateMagicStone();
    // Whether the save holds cost magic stones; when it does not (or there is no
    // save) the player is told so and the store opens, so a purchase that falls
    // short leads to where stones are bought.
    static bool EnoughStones(int cost);

    // The slots the plate has room for.
    static constexpr int kSlots = 6;

private:
    bool laidOut_ = false;
    uint64_t stoneSub_ = 0;
    uint64_t boughtSub_ = 0;
};

}  // namespace emberdeck
