// The sign that a list goes on: a slim track at the right edge of a vertical
// scroll view, with a thumb as long as the share of the list in sight and where
// that share lies. It hides while the whole list fits. It only shows: the list
// itself takes the drags and the wheel.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace ember {
class ScrollView;
}

namespace emberdeck {

class ScrollBar : public ember::Image {
public:
    // Hangs the bar inside view's own rectangle, along its right edge.
    static ScrollBar* Attach(ember::ScrollView* view);

    ScrollBar();
    void Update() override;
    ember::Image* thumb = nullptr;

private:
    ember::Ref<ember::ScrollView> view_;
};

}  // namespace emberdeck
