// Plain pointer and drag callbacks (see UIListener2.h).
#include "game/ui/UIListener2.h"

#include "game/ui/PointerRelay.h"
#include "game/ui/UIListener.h"

namespace emberdeck {

UIListener2::UIListener2() : ember::Node("UIListener2") {}

// Finds or makes the object's one listener of this type. A UIListener on the same object fails the
// cast, so the two live side by side.
UIListener2* UIListener2::Get(ember::Node* obj) {
    if (!obj)
        return nullptr;
    for (ember::Node* child : obj->Children())
        if (auto* l = dynamic_cast<UIListener2*>(child); l && !l->IsDestroyed())
            return l;
    auto* l = obj->AddChild<UIListener2>();
    PointerRelay::Attach(obj, l);
    return l;
}

void UIListener2::Call(const VoidDelegate& slot) {
    if (!slot || IsDestroyed())
        return;
    auto fn = slot;
    fn(Target());
}

void UIListener2::Call(const DelegatePointer& slot, const ember::PointerEvent& e) {
    if (!slot || IsDestroyed())
        return;
    auto fn = slot;
    fn(Target(), e);
}

void UIListener2::OnPointerDown(const ember::PointerEvent&) {
    // A new press starts clean, even if the last drag never got its release.
    dragging_ = false;
    UISelection::Select(Target());
    Call(onDown);
}

// A drag's end is told before the release. The flag falls first, so the callback already sees the
// drag as over.
void UIListener2::OnPointerUp(const ember::PointerEvent& e) {
    if (dragging_) {
        dragging_ = false;
        Call(onEndDrag, e);
    }
    Call(onUp);
}

void UIListener2::OnPointerClick(const ember::PointerEvent&) {
    Call(onClick);
}

// There is no separate start event: the first drag event after a press raises onBeginDrag and then
// onDrag with the same data, later ones onDrag alone.
void UIListener2::OnDrag(const ember::PointerEvent& e) {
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
    if (onUpdateSelect && Target() && UISelection::Selected() == Target())
        Call(onUpdateSelect);
}

}  // namespace emberdeck
