// The selling phase of a year end: while the table holds more cards than the
// card limit the game stays paused and this banner says how many must go; each
// card sold updates it. The year's end (YearEnd) opens it, and closes it once the
// table is within the limit.
#pragma once

#include <cstdint>

#include "engine/ui/RectNode.h"

namespace ember {
class Text;
}

namespace emberdeck {

class SellMoreCardPanel : public ember::RectNode {
public:
    SellMoreCardPanel();
    ~SellMoreCardPanel() override;
    ember::RectNode* root = nullptr;
    ember::Text* yearsText = nullptr;
    ember::Text* tipsText = nullptr;
    ember::Text* sellText = nullptr;
    // Marks the sell button on the table's top row while the phase lasts (placed
    // there by the HUD).
    ember::Node* gameMaskRegions = nullptr;

    void Show();
    // Follows every change of the card counter; nothing outside the phase.
    void UpdateShow();
    void Hide();

private:
    uint64_t sub_ = 0;
};

}  // namespace emberdeck
