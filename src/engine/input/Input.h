// One pointer (mouse or touch). Events go to the UI first (topmost drawn wins),
// then to world objects (topmost drawn wins). A press, the drags that follow and
// the release go to the pressed object; a click is a press and release on the same object.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ember {

class Node;

struct PointerEvent {
    Vec2 screen;       // window pixels, origin top left
    Vec2 reference;    // UI reference pixels (1920x1080 canvas), origin bottom left
    Vec3 world;        // point on the drag plane (z = 0)
    Vec2 delta;        // screen movement since the previous event
};

// Anything that wants pointer events derives from this (or sets the slots).
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class Renderer;

class InputRouter {
public:
    // The hit test: the renderer knows what is drawn where and in which order.
    using HitTest = std::function<PointerTarget*(Vec2 screen)>;
    void SetHitTest(HitTest h) { hit_ = std::move(h); }
    using Project = std::function<PointerEvent(Vec2 screen)>;
    void SetProjection(Project p) { project_ = std::move(p); }

    // Raw events from the backend or a script, queued and dispatched in Dispatch().
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    void Dispatch();

    bool IsPressed() const { return pressed_; }
    Vec2 PointerScreen() const { return last_; }

private:
    struct Raw { int kind; Vec2 screen; };
    std::vector<Raw> queue_;
    HitTest hit_;
    Project project_;
    bool pressed_ = false;
    Vec2 last_{};
    PointerTarget* pressedTarget_ = nullptr;
    Ref<Object> pressedAlive_;
    PointerTarget* hover_ = nullptr;
    Ref<Object> hoverAlive_;
};

}  // namespace ember
