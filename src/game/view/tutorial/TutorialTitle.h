// The big title a tutorial step opens with, shown for a moment over the table.
#pragma once

#include <string>

#include "engine/ui/RectNode.h"

namespace ember {
class Text;
}

namespace emberdeck {

class TutorialTitle : public ember::RectNode {
public:
    TutorialTitle();

    ember::Text* titleText = nullptr;

    void Show(const std::string& text);
    void Hide();
};

}  // namespace emberdeck
