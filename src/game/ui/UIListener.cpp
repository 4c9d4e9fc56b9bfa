// Pointer callbacks with button sounds and the press feel (see UIListener.h).
#include "game/ui/UIListener.h"

#include "engine/Engine.h"
#include "game/ui/BaseAudioMgr.h"
#include "game/ui/PointerRelay.h"

namespace emberdeck {

namespace UISelection {
namespace {
// The one piece of UI state outside an object: which object was pressed last.
ember::Ref<ember::Node>& SelectedRef() {
    // Made on the first call, so static start-up order does not matter; UIListener2 shares it
    // through UISelection.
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

UIListener::UIListener() : ember::Node("UIListener") {}
UIListener::~UIListener() = default;

// Looks only among the direct children and makes a listener when there is none, so repeated calls
// for one object share one listener and its slots. A destroyed one still in the list is passed
// over. Only a new listener is attached to the relay.
UIListener* UIListener::Get(ember::Node* obj) {
    if (!obj)
        return nullptr;
    for (ember::Node* child : obj->Children())
        if (auto* l = dynamic_cast<UIListener*>(child); l && !l->IsDestroyed())
            return l;
    auto* l = obj->AddChild<UIListener>();
    PointerRelay::Attach(obj, l);
    return l;
}

// An empty slot does nothing, and neither does a destroyed listener: the handlers make several
// calls in a row, and an earlier callback may have destroyed it.
void UIListener::Call(const VoidDelegate& slot) {
    if (!slot || IsDestroyed())
        return;
    auto fn = slot;  // the callback may replace its own slot
    fn(Target());
}

void UIListener::Call(const DelegatePointer& slot, const ember::PointerEvent& e) {
    if (!slot || IsDestroyed())
        return;
    auto fn = slot;
    fn(Target(), e);
}

// Without a target or an engine there is no tween to wait for, so done runs at once and the
// caller's callback is not lost.
void UIListener::ScaleTo(float scale, std::function<void()> done) {
    ember::Node* target = Target();
    auto* engine = ember::Engine::Ins;
    if (!target || !engine) {
        if (done)
            done();
        return;
    }
    auto tween =
        engine->tweens.Scale(target, {scale, scale, 1}, kPressSeconds).SetEase(ember::Ease::Linear);
    if (done)
        tween.OnComplete(std::move(done));
}

void UIListener::OnPointerDown(const ember::PointerEvent& e) {
    isDown = true;
    lastIsDownTime = ember::Engine::Ins ? ember::Engine::Ins->clock.Time() : 0;
    downEvent = e;
    UISelection::Select(Target());
    Call(onDown);
    // The animated slots only start the shrink here; OnPointerUp calls them.
    if (onUpNormalAni)
        ScaleTo(kPressScale, nullptr);
    if (onUpMainAni)
        ScaleTo(kPressScale, nullptr);
    Call(onDownData, e);
}

void UIListener::OnPointerUp(const ember::PointerEvent& e) {
    // A release without a press before it skips this part. The flags fall after the callbacks,
    // which can still read isHolding.
    if (isDown) {
        Call(onLongPressUp);
        Call(onLongPressUpData, e);
        isDown = false;
        isHolding = false;
    }
    Call(onUp);
    // The callbacks of the animated slots run when the button is back at full size.
    ember::Ref<ember::Node> self(this);
    // The slot is read when the tween ends, not at the release, so a slot changed meanwhile runs
    // in its new form.
    if (onUpNormalAni)
        ScaleTo(1, [self, this] {
            if (self)
                Call(onUpNormalAni);
        });
    if (onUpMainAni)
        ScaleTo(1, [self, this] {
            if (self)
                Call(onUpMainAni);
        });
    Call(onUpData, e);
}

void UIListener::OnPointerClick(const ember::PointerEvent& e) {
    Call(onClickNoSound);
    // Tested here as well as in Call, or a listener destroyed by the callback above would still
    // play its sound.
    if (onClickNoAni && !IsDestroyed()) {
        if (BaseAudioMgr::ins)
            BaseAudioMgr::ins->PlayNormalBtn();
        Call(onClickNoAni);
    }
    if (onClickStoneSound && !IsDestroyed()) {
        if (BaseAudioMgr::ins)
            BaseAudioMgr::ins->PlayStoneBtn();
        Call(onClickStoneSound);
    }
    Call(onClickData, e);
}

void UIListener::OnPointerEnter(const ember::PointerEvent& e) {
    Call(onEnter);
    Call(onEnterData, e);
}

void UIListener::OnPointerExit(const ember::PointerEvent& e) {
    Call(onExit);
    Call(onExitData, e);
}

void UIListener::Update() {
    // The Target() test keeps a listener without a parent from matching an empty selection.
    if (onUpdateSelect && Target() && UISelection::Selected() == Target())
        Call(onUpdateSelect);
    if (!isDown || isHolding || !ember::Engine::Ins)
        return;
    const double now = ember::Engine::Ins->clock.Time();
    // With a delay of 0.5, a press at time 10 fires on the first Update past 10.5; isHolding then
    // bars a repeat during the same press. The data slot gets the event of the press, not the
    // pointer's present state.
    if (now - lastIsDownTime > delay) {
        Call(onLongPress);
        Call(onLongPressData, downEvent);
        lastIsDownTime = now;
        isHolding = true;
    }
}

}  // namespace emberdeck
