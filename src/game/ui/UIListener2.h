// A second set of pointer callbacks for an object, without sounds or animation,
// with the drag events (a card is pressed and released through UIListener and
// dragged through this one).
#pragma once

#include <functional>

#include "engine/core/Node.h"
#include "engine/input/Input.h"

namespace emberdeck {

class UIListener2 : public ember::Node, public ember::PointerTarget {
public:
    using VoidDelegate = std::function<void(ember::Node*)>;
    using DelegatePointer = std::function<void(ember::Node*, const ember::PointerEvent&)>;

    UIListener2();
    static UIListener2* Get(ember::Node* obj);
    ember::Node* Target() const { return Parent(); }

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect;
    DelegatePointer onBeginDrag, onDrag, onEndDrag;

    void OnPointerDown(const ember::PointerEvent& e) override;
    void OnPointerUp(const ember::PointerEvent& e) override;
    void OnPointerClick(const ember::PointerEvent& e) override;
    void OnDrag(const ember::PointerEvent& e) override;
    void OnPointerEnter(const ember::PointerEvent& e) override;
    void OnPointerExit(const ember::PointerEvent& e) override;
    void Update() override;

private:
    void Call(const VoidDelegate& slot);
    void Call(const DelegatePointer& slot, const ember::PointerEvent& e);
    bool dragging_ = false;
};

}  // namespace emberdeck
