// One card of an opened encyclopedia category: its name once the card has been
// seen on the table, "???" before. A click shows it in the large card view.
#pragma once

#include <memory>

#include "game/kit/ScrollRowButton.h"

namespace ember {
class Text;
}

namespace emberdeck {

struct CardCfg;

class SmallItem : public ScrollRowButton {
public:
    static constexpr ember::Vec2 kSize{440, 40};

    SmallItem(std::shared_ptr<const CardCfg> cardCfg, bool isFind);

    void SetHighlight(bool on);

    std::shared_ptr<const CardCfg> cardCfg;
    bool isFind = false;
    ember::Text* itemName = nullptr;
};

}  // namespace emberdeck
