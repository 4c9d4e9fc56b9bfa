// Plain pointer and drag callbacks (see UIListener2.h).
#include "game/kit/UIListener2.h"

namespace emberdeck {

// Passes pointer events straight to the slots and derives the start and end of a drag from a
// single flag, which the press resets, the first drag event sets and the release clears.
UIListener2::UIListener2() : PointerListener("UIListener2") {
    WantsUpdate();
}

UIListener2* UIListener2::Get(ember::Node* obj) {
    return FindOrAdd<UIListener2>(obj);
}

void UIListener2::OnPointerDown(const ember::PointerEvent&) {
    dragging_ = false;
    UISelection::Select(Target());
    Call(onDown);
}

void UIListener2::OnPointerUp(const ember::PointerEvent& e) {
    // A drag ends before onUp runs, and a release without a drag skips onEndDrag.
    if (dragging_) {
        dragging_ = false;
        Call(onEndDrag, e);
    }
    Call(onUp);
}

void UIListener2::OnPointerClick(const ember::PointerEvent&) {
    Call(onClick);
}

void UIListener2::OnDrag(const ember::PointerEvent& e) {
    // The first drag event after a press goes to both onBeginDrag and onDrag.
    if (!dragging_) {
        dragging_ = true;
        Call(onBeginDrag, e);
    }
    Call(onDrag, e);
}

void UIListener2::OnPointerEnter(const ember::PointerEvent&) {
    Call(onEnter);
}
void UIListener2::OnPointerExit(const ember::PointerEvent&) {
    Call(onExit);
}

void UIListener2::Update() {
    CallWhileSelected(onUpdateSelect);
}

}  // namespace emberdeck
