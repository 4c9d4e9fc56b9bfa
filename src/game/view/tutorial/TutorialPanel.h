// The tutorial's speech panel: one line of advice at a time, said in turn by the
// vale's two guides, so a long step reads as a little conversation.
#pragma once

#include <string>

#include "engine/ui/RectNode.h"

namespace ember {
class Text;
}

namespace emberdeck {

class TutorialPanel : public ember::RectNode {
public:
    TutorialPanel();

    ember::RectNode* root = nullptr;
    ember::Text* role1 = nullptr;  // the first guide's picture
    ember::Text* role2 = nullptr;  // the second guide's picture
    ember::Text* roleText = nullptr;
    bool isShowRole1 = true;  // who speaks next

    // Shows text, said by the guide whose turn it is; the turn passes on.
    void Show(const std::string& text);
    void Hide();
    bool IsShown() const;
};

}  // namespace emberdeck
