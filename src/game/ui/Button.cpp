// A plain clickable picture (see Button.h).
#include "game/ui/Button.h"

namespace emberdeck {

void Button::OnPointerClick(const ember::PointerEvent&) {
    Click();
}

void Button::Click() {
    if (!interactable || !ActiveInHierarchy() || !onClick)
        return;
    // Copy: the callback may replace itself or destroy the button.
    auto fn = onClick;
    fn();
}

}  // namespace emberdeck
