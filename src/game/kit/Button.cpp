// A plain clickable picture (see Button.h).
#include "game/kit/Button.h"

#include "game/kit/BaseAudioMgr.h"

namespace emberdeck {

void Button::OnPointerClick(const ember::PointerEvent&) {
    Click();
}

void Button::Click() {
    if (!interactable || !ActiveInHierarchy() || !onClick)
        return;
    if (BaseAudioMgr::ins && clickSound == ClickSound::Normal)
        BaseAudioMgr::ins->PlayNormalBtn();
    if (BaseAudioMgr::ins && clickSound == ClickSound::Stone)
        BaseAudioMgr::ins->PlayStoneBtn();
    // Copy: the callback may replace itself or destroy the button.
    auto fn = onClick;
    fn();
}

}  // namespace emberdeck
