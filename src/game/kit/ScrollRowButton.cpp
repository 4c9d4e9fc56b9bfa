// A row of a scrolled list (see ScrollRowButton.h).
#include "game/kit/ScrollRowButton.h"

#include <cmath>

#include "engine/ui/ScrollView.h"

namespace emberdeck {

void ScrollRowButton::OnPointerDown(const ember::PointerEvent&) {
    moved_ = 0;
}

void ScrollRowButton::OnDrag(const ember::PointerEvent& e) {
    // Adds up the path, not the distance from the start: 7 right and 7 back makes 14, above
    // kClickSlop, so no click follows.
    moved_ += std::fabs(e.referenceDelta.x) + std::fabs(e.referenceDelta.y);
    for (ember::Node* n = Parent(); n; n = n->Parent())
        if (auto* view = dynamic_cast<ember::ScrollView*>(n)) {
            // Only the nearest enclosing list scrolls.
            view->OnDrag(e);
            return;
        }
}

void ScrollRowButton::OnPointerClick(const ember::PointerEvent& e) {
    if (moved_ > kClickSlop)
        return;
    Button::OnPointerClick(e);
}

}  // namespace emberdeck
