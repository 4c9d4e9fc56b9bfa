// The platform panels' shared blocks (see PlatformUi.h).
#include "game/platform/PlatformUi.h"

#include "engine/ui/Image.h"
#include "game/economy/PanelKit.h"
#include "game/ui/UIWordItem.h"

namespace emberdeck::PlatformUi {

// Builds two blocks for panels: a screen-sized root with a shade as its first child, and a label
// bound to a word id. The root comes back inactive, so the caller has to activate it to show the
// panel.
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

UIWordItem* Word(ember::Node* parent, const char* name, int wordId, ember::Vec2 pos,
                 ember::Vec2 size, float font) {
    // The id goes before the name, in the order of the UIWordItem constructor.
    auto* word = parent->AddChild<UIWordItem>(wordId, name);
    word->SetLocalPosition({pos.x, pos.y, 0});
    word->SetSize(size);
    word->fontSize = font;
    word->color = PanelKit::kInk;
    word->wrap = false;
    return word;
}

}  // namespace emberdeck::PlatformUi
