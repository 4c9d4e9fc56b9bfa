// The shared part of the pointer listeners (see PointerListener.h).
#include "game/kit/PointerListener.h"

#include "game/kit/PointerRelay.h"

namespace emberdeck {

namespace UISelection {
namespace {
// The one piece of UI state outside an object: which object was pressed last.
ember::Ref<ember::Node>& SelectedRef() {
    static ember::Ref<ember::Node> selected;
    return selected;
}
}  // namespace
ember::Node* Selected() {
    return SelectedRef().Get();
}
void Select(ember::Node* obj) {
    SelectedRef() = obj;
}
}  // namespace UISelection

void PointerListener::Relay(ember::Node* obj, PointerListener* listener) {
    PointerRelay::Attach(obj, listener);
}

void PointerListener::Call(const VoidDelegate& slot) {
    if (!slot || IsDestroyed())
        return;
    auto fn = slot;  // the callback may replace its own slot
    fn(Target());
}

void PointerListener::Call(const DelegatePointer& slot, const ember::PointerEvent& e) {
    if (!slot || IsDestroyed())
        return;
    auto fn = slot;
    fn(Target(), e);
}

void PointerListener::CallWhileSelected(const VoidDelegate& slot) {
    if (slot && Target() && UISelection::Selected() == Target())
        Call(slot);
}

}  // namespace emberdeck
