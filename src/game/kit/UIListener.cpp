// Pointer callbacks with button sounds and the press feel (see UIListener.h).
#include "game/kit/UIListener.h"

#include "engine/Engine.h"
#include "game/kit/BaseAudioMgr.h"

namespace emberdeck {

// Turns the pointer events of one node into slot calls and adds button sounds, a press scale and a
// long press. A press stores its time and event, Update measures the hold against that time, and
// the release clears the state again. Where an event has a plain slot and a data slot, the plain
// one runs first.
UIListener::UIListener() : PointerListener("UIListener") {
    WantsUpdate();
}
UIListener::~UIListener() = default;

UIListener* UIListener::Get(ember::Node* obj) {
    return FindOrAdd<UIListener>(obj);
}

void UIListener::ScaleTo(float scale, std::function<void()> done) {
    ember::Node* target = Target();
    auto* engine = ember::Engine::Ins;
    // With nothing to animate, done still runs, at once, so a release callback is not lost.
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
    // Kept as a copy because Update, which reports the long press, receives no event of its own.
    downEvent = e;
    UISelection::Select(Target());
    Call(onDown);
    if (onUpNormalAni)
        ScaleTo(kPressScale, nullptr);
    if (onUpMainAni)
        ScaleTo(kPressScale, nullptr);
    Call(onDownData, e);
}

void UIListener::OnPointerUp(const ember::PointerEvent& e) {
    if (isDown) {
        Call(onLongPressUp);
        Call(onLongPressUpData, e);
        isDown = false;
        isHolding = false;
    }
    Call(onUp);
    // The callbacks of the animated slots run when the button is back at full size.
    ember::Ref<ember::Node> self(this);
    // The tween can end after this listener is gone, so the callback tests self before it touches
    // any member.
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
    // The slot called just before may have destroyed this object; the sound and the callback are
    // then skipped.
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
    CallWhileSelected(onUpdateSelect);
    if (!isDown || isHolding || !ember::Engine::Ins)
        return;
    const double now = ember::Engine::Ins->clock.Time();
    // Strictly more than delay: with 0.01 and a press at 5.00, an update at 5.005 does nothing and
    // one at 5.02 fires.
    if (now - lastIsDownTime > delay) {
        Call(onLongPress);
        Call(onLongPressData, downEvent);
        lastIsDownTime = now;
        // Stops later updates from firing again during the same hold; OnPointerUp clears it.
        isHolding = true;
    }
}

}  // namespace emberdeck
