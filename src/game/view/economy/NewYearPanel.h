// The new-year notice: shows the coming year while the year's end (YearEnd)
// waits before starting it.
#pragma once

#include "engine/ui/RectNode.h"

namespace ember {
class Text;
}

namespace emberdeck {

class NewYearPanel : public ember::RectNode {
public:
    NewYearPanel();
    ember::RectNode* root = nullptr;
    ember::Text* yearsText = nullptr;

    void Show();
    void Hide();
    // Words it while shown again in the language just loaded.
    void Relabel();
    bool IsShowing() const;
};

}  // namespace emberdeck
