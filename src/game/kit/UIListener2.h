// A second set of pointer callbacks for an object, without sounds or animation,
// with the drag events (a card is pressed and released through UIListener and
// dragged through this one).
#pragma once

#include "game/kit/PointerListener.h"

namespace emberdeck {

class UIListener2 : public PointerListener {
public:
    UIListener2();
    static UIListener2* Get(ember::Node* obj);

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
    bool dragging_ = false;
};

}  // namespace emberdeck
