// A scroll view that reports its drags (see DragScrollView.h).
#include "game/kit/DragScrollView.h"

#include <algorithm>

namespace emberdeck {

// One counter serves all three lists, so a token is unique within the view; the first is 1.
int DragScrollView::Add(List& list, Handler h) {
    list.emplace_back(++nextToken_, std::move(h));
    return nextToken_;
}

void DragScrollView::Remove(List& list, int token) {
    std::erase_if(list, [token](const auto& e) { return e.first == token; });
}

void DragScrollView::Run(const List& list, const ember::PointerEvent& e) {
    auto copy = list;  // a handler may remove itself
    for (auto& [token, h] : copy)
        if (h)
            h(e);
}

void DragScrollView::OnPointerDown(const ember::PointerEvent& e) {
    ember::ScrollView::OnPointerDown(e);
    dragging_ = false;
}

void DragScrollView::OnDrag(const ember::PointerEvent& e) {
    // The begin handlers wait for the first move, so a press released without one runs neither
    // begin nor end handlers. That first event then goes to the drag handlers too.
    if (!dragging_) {
        dragging_ = true;
        Run(begin_, e);
    }
    Run(drag_, e);
    ember::ScrollView::OnDrag(e);
}

void DragScrollView::OnPointerUp(const ember::PointerEvent& e) {
    if (dragging_) {
        // Cleared before the handlers run, so the drag already counts as over for them.
        dragging_ = false;
        Run(end_, e);
    }
    ember::ScrollView::OnPointerUp(e);
}

}  // namespace emberdeck
