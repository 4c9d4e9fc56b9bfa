// A card's picture on the card tree map: the icon, the name label, the point the
// lines to its ingredients start from and the point the line from the card made
// of it ends at. A click goes to that card's own tree entry.
#pragma once

#include <functional>

#include "game/kit/Button.h"

namespace ember {
class Image;
class RectNode;
class Text;
}  // namespace ember

namespace emberdeck {

class CardTreeItem : public Button {
public:
    // Layout in map pixels around the icon's centre.
    static constexpr ember::Vec2 kIconSize{72, 72};
    static constexpr ember::Vec2 kLeafNameSize{150, 30};
    static constexpr ember::Vec2 kLeafNamePos{0, -56};
    // An inner node's name sits lower and wider: no amount, but room for long names.
    static constexpr ember::Vec2 kInnerNameSize{400, 35};
    static constexpr ember::Vec2 kInnerNamePos{0, -80.79f};
    static constexpr ember::Vec2 kStartPoint{0, -100};  // under the inner node's name
    static constexpr ember::Vec2 kEndPoint{0, 40};      // above the icon
    static constexpr float kNameFont = 20;

    explicit CardTreeItem(int cardId);

    int cardId;
    ember::Text* nameText = nullptr;
    ember::Image* iconImg = nullptr;
    ember::RectNode* startPoint = nullptr;
    ember::RectNode* endPoint = nullptr;

    // A leaf: "name*count" under the icon (the name alone for a root without ingredients).
    void ShowLeaf(const std::string& name, int needAmount);
    // An inner node: the name alone, lower and wider.
    void ShowInner(const std::string& name);
};

}  // namespace emberdeck
