// One row of the idea list: a card-tree entry's picture and, once the entry is
// known, its card's name ("???" until then). The shared selection marker sits
// on selectTrans while the row is the chosen one.
#pragma once

#include <memory>

#include "game/kit/ScrollRowButton.h"
#include "game/kit/UIMirror.h"

namespace ember {
class Image;
class RectNode;
class Text;
}  // namespace ember

namespace emberdeck {

struct CardCfg;

class IdeaItem : public ScrollRowButton {
public:
    static constexpr ember::Vec2 kSize{520, 84};

    IdeaItem(std::shared_ptr<const CardCfg> cardConfig, bool isGotIdea);

    ember::Text* nameText = nullptr;
    ember::Image* iconImg = nullptr;
    ember::RectNode* selectTrans = nullptr;
    std::shared_ptr<const CardCfg> cardConfig;
    bool isGotIdea = false;

    // Shows the row as known or not, laid out for the reading direction in use.
    void Show(bool isGot);

private:
    UIMirror mirror_;  // read from the right, the picture leads on the right
};

}  // namespace emberdeck
