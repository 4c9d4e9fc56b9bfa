// The platform panels' shared blocks (see PlatformUi.h).
#include "game/view/platform/PlatformUi.h"

#include "engine/ui/Image.h"
#include "game/kit/PanelKit.h"

namespace emberdeck::PlatformUi {

ember::RectNode* ShadedRoot(ember::Canvas* canvas, ember::Color shade) {
    auto* root = canvas->AddChild<ember::RectNode>("root");
    root->SetSize(PanelKit::kScreen);
    auto* s = root->AddChild<ember::Image>("shade");
    s->SetSize(PanelKit::kScreen);
    s->color = shade;
    s->raycastTarget = true;
    root->SetActive(false);
    return root;
}

}  // namespace emberdeck::PlatformUi
