// One card of an opened encyclopedia category (see SmallItem.h).
#include "game/view/progress/SmallItem.h"

#include "engine/ui/Text.h"
#include "game/config/CardCfg.h"
#include "game/kit/PanelKit.h"

namespace emberdeck {

namespace {
constexpr ember::Color kHighlight{0.93f, 0.72f, 0.35f, 0.55f};
constexpr float kFont = 26;
constexpr ember::Color kText{0.97f, 0.93f, 0.84f, 1};
}  // namespace

SmallItem::SmallItem(std::shared_ptr<const CardCfg> cfg, bool find)
    : ScrollRowButton(cfg ? std::to_string(cfg->id) : "SmallItem"),
      cardCfg(std::move(cfg)),
      isFind(find) {
    SetSize(kSize);
    SetPivot({0.5f, 1});  // placed by its top edge under the category's heading
    cornerRadius = 8;
    SetHighlight(false);
    itemName = PanelKit::Label(this, "itemName", {0, -kSize.y / 2}, {kSize.x - 24, kSize.y}, kFont,
                               kText, isFind && cardCfg ? cardCfg->Name : "???");
    itemName->wrap = false;
}

void SmallItem::SetHighlight(bool on) {
    color = on ? kHighlight : ember::Color{1, 1, 1, 0};
}

}  // namespace emberdeck
