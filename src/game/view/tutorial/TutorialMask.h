// The black fade between tutorial steps: the screen goes black, the change is made
// while nothing can be seen, and the screen clears again. The mask takes the
// pointer while it is up, so nothing is dragged half-way through a change.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/RectNode.h"

namespace ember {
class Image;
}

namespace emberdeck {

class TutorialMask : public ember::RectNode {
public:
    TutorialMask();

    ember::RectNode* root = nullptr;
    ember::Image* maskImage = nullptr;

    // Fades to black over changeTime, runs changeCall, fades back over changeTime,
    // then runs finishCall (if any) and hides. A new fade replaces a running one.
    void Show(std::function<void()> changeCall, std::function<void()> finishCall, float changeTime);
    // Stops a running fade where it is and hides the mask; its calls do not run.
    void Stop();
    bool IsFading() const;

private:
    ember::Tween fade_;
};

}  // namespace emberdeck
