// Hands one object's pointer events to its listeners (see PointerRelay.h).
#include "game/kit/PointerRelay.h"

namespace emberdeck {

PointerRelay::~PointerRelay() = default;

// The listener is kept as a node reference, so it has to be a Node as well as a PointerTarget;
// otherwise the cast yields null and Each passes over the entry. obj must not be null.
void PointerRelay::Attach(ember::Node* obj, ember::PointerTarget* listener) {
    auto* relay = dynamic_cast<PointerRelay*>(obj->attachedPointerTarget);
    if (!relay) {
        relay = obj->AddChild<PointerRelay>();
        obj->attachedPointerTarget = relay;
    }
    relay->listeners_.push_back(dynamic_cast<ember::Node*>(listener));
}

// Clears the slot only while it still points here, so a relay that has since taken its place stays
// connected.
void PointerRelay::OnDestroy() {
    if (Parent() && Parent()->attachedPointerTarget == this)
        Parent()->attachedPointerTarget = nullptr;
}

template <class Fn>
void PointerRelay::Each(Fn fn) {
    // Copy: a callback may add listeners or destroy the object.
    auto listeners = listeners_;
    // Watches this relay across the callbacks: once one of them has destroyed it, the loop must
    // stop before touching members or Parent(). Listeners that died meanwhile come back null and
    // are skipped.
    ember::Ref<ember::Node> self(this);
    for (auto& l : listeners) {
        if (!self)
            return;
        if (auto* t = dynamic_cast<ember::PointerTarget*>(l.Get()))
            fn(*t);
    }
    if (!self || !Parent())
        return;
    if (auto* own = dynamic_cast<ember::PointerTarget*>(Parent()))
        fn(*own);
}

void PointerRelay::OnPointerDown(const ember::PointerEvent& e) {
    Each([&](ember::PointerTarget& t) { t.OnPointerDown(e); });
}
void PointerRelay::OnPointerUp(const ember::PointerEvent& e) {
    Each([&](ember::PointerTarget& t) { t.OnPointerUp(e); });
}
void PointerRelay::OnPointerClick(const ember::PointerEvent& e) {
    Each([&](ember::PointerTarget& t) { t.OnPointerClick(e); });
}
void PointerRelay::OnDrag(const ember::PointerEvent& e) {
    Each([&](ember::PointerTarget& t) { t.OnDrag(e); });
}
void PointerRelay::OnPointerEnter(const ember::PointerEvent& e) {
    Each([&](ember::PointerTarget& t) { t.OnPointerEnter(e); });
}
void PointerRelay::OnPointerExit(const ember::PointerEvent& e) {
    Each([&](ember::PointerTarget& t) { t.OnPointerExit(e); });
}

}  // namespace emberdeck
