// Pointer callbacks hung on any UI object: click slots with the button sounds
// built in, the grow-and-shrink press feel, enter and exit, and a long press.
// `UIListener::Get(obj)` finds or adds the listener of obj; a slot holds one
// callback and setting it replaces the last one.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "game/kit/PointerListener.h"

namespace emberdeck {

class UIListener : public PointerListener {
public:
    UIListener();
    ~UIListener() override;

    static UIListener* Get(ember::Node* obj);

    VoidDelegate onClickNoAni;       // after the normal button sound
    VoidDelegate onClickStoneSound;  // after the magic-stone button sound
    VoidDelegate onClickNoSound;
    DelegatePointer onClickData;
    VoidDelegate onDown;
    DelegatePointer onDownData;
    VoidDelegate onEnter;
    DelegatePointer onEnterData;
    VoidDelegate onExit;
    DelegatePointer onExitData;
    VoidDelegate onUp;
    VoidDelegate onUpMainAni;    // after the release animation
    VoidDelegate onUpNormalAni;  // after the release animation
    DelegatePointer onUpData;
    VoidDelegate onSelect;        // kept for callers; nothing selects through it
    VoidDelegate onUpdateSelect;  // every update while the object is the selected one
    VoidDelegate onLongPress;
    DelegatePointer onLongPressData;  // with the press's event
    VoidDelegate onLongPressUp;
    DelegatePointer onLongPressUpData;

    float delay = 0.01f;  // seconds of game time before a held press is a long press
    bool isDown = false;
    bool isHolding = false;
    double lastIsDownTime = 0;
    ember::PointerEvent downEvent;

    static constexpr float kPressScale = 1.2f;
    static constexpr float kPressSeconds = 0.15f;

    void OnPointerDown(const ember::PointerEvent& e) override;
    void OnPointerUp(const ember::PointerEvent& e) override;
    void OnPointerClick(const ember::PointerEvent& e) override;
    void OnPointerEnter(const ember::PointerEvent& e) override;
    void OnPointerExit(const ember::PointerEvent& e) override;
    void Update() override;

private:
    void ScaleTo(float scale, std::function<void()> done);
};

}  // namespace emberdeck
