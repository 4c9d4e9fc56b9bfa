// The one-minute warning: the screen's edge flashes red three times.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/RectNode.h"

namespace ember {
class Image;
}

namespace emberdeck {

class RedTimeTipsPanel : public ember::RectNode {
public:
    RedTimeTipsPanel();
    ember::RectNode* root = nullptr;
    ember::Image* img = nullptr;  // full-screen red, its alpha animated
    float changeTime = 0.2f;

    void Show();

private:
    ember::Tween flash_;
};

}  // namespace emberdeck
