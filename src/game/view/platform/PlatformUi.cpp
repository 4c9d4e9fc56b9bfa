// The platform panels' shared blocks (see PlatformUi.h).
#include "game/view/platform/PlatformUi.h"

#include "engine/ui/Image.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIFixMgr.h"
#include "game/kit/UIListener.h"
#include "game/kit/UIWordItem.h"

namespace emberdeck::PlatformUi {

// Builds the two pieces the platform panels are assembled from: a hidden, screen-sized layer with
// a shade that blocks the pointer, and a rounded word button that runs an action after its release
// animation. A panel makes the layer first, hangs its plate and buttons under it, and then shows
// or hides all of it by switching that one node. The shade is registered with UIFixMgr only if one
// exists by then.
ember::RectNode* ShadedRoot(ember::Canvas* canvas, ember::Color shade) {
    auto* root = canvas->AddChild<ember::RectNode>("root");
    root->SetSize(PanelKit::kScreen);
    auto* s = root->AddChild<ember::Image>("shade");
    s->SetSize(PanelKit::kScreen);
    s->color = shade;
    s->raycastTarget = true;
    // It covers and blocks the whole window at every shape, not only the 16:9 middle.
    if (auto* fix = UIFixMgr::Ins)
        fix->AddBigBg(s);
    root->SetActive(false);
    return root;
}

ember::Image* AnimatedWordButton(ember::Node* parent, const char* name, ember::Vec2 pos,
                                 ember::Vec2 size, ember::Color color, int wordId, float fontSize,
                                 std::function<void()> act) {
    auto* btn = PanelKit::Img(parent, name, pos, size, color, size.y * 0.25f);
    btn->outlineColor = PanelKit::kPlateEdge;
    btn->outlineWidth = 3;
    btn->raycastTarget = true;
    PanelKit::Word(btn, "word", wordId, {0, 0}, size, fontSize);
    // The listener owns act from here on, so whatever act captures has to stay valid for as long
    // as the button can be pressed.
    UIListener::Get(btn)->onUpNormalAni = [act = std::move(act)](ember::Node*) { act(); };
    return btn;
}

}  // namespace emberdeck::PlatformUi
