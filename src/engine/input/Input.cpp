// Routes the one pointer: hover changes, press, drags and release to the pressed
// target, and a click when the release lands on the pressed target.
#include "engine/input/Input.h"

#include "engine/core/Node.h"

namespace ember {

namespace {
enum RawKind { kDown, kMove, kUp, kWheel };
}  // namespace

void InputRouter::Tracked::Set(PointerTarget* t) {
    target = t;
    object = dynamic_cast<Object*>(t);
    alive = object;
}

PointerTarget* InputRouter::Tracked::Get() const {
    if (!target)
        return nullptr;
    // A target that is also an engine object counts only while it lives.
    if (object && !alive)
        return nullptr;
    return target;
}

int InputRouter::KeyOfPadButton(int button) {
    switch (button) {
        case PadA:
            return KeyEnter;
        case PadB:
            return KeyBackspace;
        case PadX:
            return KeySpace;
        case PadStart:
        case PadBack:
            return KeyEscape;
        case PadLeftShoulder:
            return KeyPageUp;
        case PadRightShoulder:
            return KeyPageDown;
        case PadUp:
            return KeyArrowUp;
        case PadDown:
            return KeyArrowDown;
        case PadLeft:
            return KeyArrowLeft;
        case PadRight:
            return KeyArrowRight;
        default:
            return 0;
    }
}

void InputRouter::PointerDown(Vec2 screen) {
    queue_.push_back({kDown, screen});
}
void InputRouter::PointerMove(Vec2 screen) {
    queue_.push_back({kMove, screen});
}
void InputRouter::PointerUp(Vec2 screen) {
    queue_.push_back({kUp, screen});
}
void InputRouter::Wheel(Vec2 screen, float lines) {
    if (lines != 0)
        queue_.push_back({kWheel, screen, lines});
}

PointerEvent InputRouter::MakeEvent(Vec2 screen) {
    PointerEvent e;
    if (project_)
        e = project_(screen);
    e.screen = screen;
    e.delta = haveLast_ ? screen - last_ : Vec2{};
    e.referenceDelta = haveLast_ ? e.reference - lastReference_ : Vec2{};
    last_ = screen;
    lastReference_ = e.reference;
    haveLast_ = true;
    return e;
}

void InputRouter::UpdateHover(PointerTarget* now, const PointerEvent& e) {
    PointerTarget* was = hover_.Get();
    if (now == was)
        return;
    hover_.Set(now);
    if (was)
        was->OnPointerExit(e);
    if (now && hover_.Get() == now)
        now->OnPointerEnter(e);
}

void InputRouter::Dispatch() {
    // Handlers may feed the queue (a script): take what is there now.
    std::vector<Raw> events;
    events.swap(queue_);
    for (const Raw& r : events) {
        PointerEvent e = MakeEvent(r.screen);
        PointerTarget* hit = hit_ ? hit_(r.screen) : nullptr;
        switch (r.kind) {
            case kDown: {
                if (pressed_)
                    break;  // one pointer: a second press without release is noise
                UpdateHover(hit, e);
                pressed_ = true;
                ++presses_;
                lastPress_ = r.screen;
                pressedTarget_.Set(hit);
                if (hit)
                    hit->OnPointerDown(e);
                break;
            }
            case kMove: {
                UpdateHover(hit, e);
                if (pressed_)
                    if (PointerTarget* t = pressedTarget_.Get())
                        t->OnDrag(e);
                break;
            }
            case kWheel: {
                // What is hit is often a row or a button inside a list: the turn
                // climbs to the first of its parents that scrolls.
                if (!hit)
                    break;
                if (hit->OnScroll(e, r.lines))
                    break;
                for (Node* n = dynamic_cast<Node*>(hit); n; n = n->Parent()) {
                    auto* t = dynamic_cast<PointerTarget*>(n);
                    if (t && t != hit && t->OnScroll(e, r.lines))
                        break;
                }
                break;
            }
            case kUp: {
                if (!pressed_)
                    break;
                pressed_ = false;
                Tracked target = pressedTarget_;
                pressedTarget_.Set(nullptr);
                if (PointerTarget* t = target.Get()) {
                    t->OnPointerUp(e);
                    // The up handler may have destroyed the target: no click then.
                    if (hit == t && target.Get() == t)
                        t->OnPointerClick(e);
                }
                UpdateHover(hit, e);
                break;
            }
        }
    }
}

}  // namespace ember
