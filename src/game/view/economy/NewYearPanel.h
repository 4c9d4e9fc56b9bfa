// The new-year notice: shows the coming year for two seconds, then starts it.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"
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
    float showTime = 2;  // game seconds; the speed is x1 at every year end

    void Show(std::function<void()> call = nullptr);
    void Hide();
    // Words it while shown again in the language just loaded.
    void Relabel();
    void OnClickStartNewYearBtn();
    bool IsShowing() const;
    // Begins the coming year at once (which saves the game), without the break offer:
    // the window is closing.
    void BeginYearNow();

private:
    ember::Tween wait_;
};

}  // namespace emberdeck
