// One pointer (mouse or touch). Events go to the UI first (topmost drawn wins),
// then to world objects (topmost drawn wins). A press, the drags that follow and
// the release go to the pressed object; a click is a press and release on the same object.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ember {

class Node;

struct PointerEvent {
    Vec2 screen;          // window pixels, origin top left
    Vec2 reference;       // UI reference pixels (1920x1080 canvas), origin bottom left
    Vec3 world;           // point on the drag plane (z = 0)
    Vec2 delta;           // screen movement since the previous event
    Vec2 referenceDelta;  // the same movement in UI reference pixels (y up)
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
    // The mouse wheel turned by lines (positive away from the player) over this
    // target or over something inside it. True when it took the turn; otherwise
    // the turn goes on to the target's parents.
    virtual bool OnScroll(const PointerEvent&, float /*lines*/) { return false; }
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
    // The wheel turned by lines with the pointer at screen: offered to what is under
    // the pointer, then to its parents, until one takes it (a list scrolls).
    void Wheel(Vec2 screen, float lines);
    void Dispatch();

    bool IsPressed() const { return pressed_; }
    Vec2 PointerScreen() const { return last_; }
    // Presses taken so far and where the latest went down: a press and release
    // that both come within one frame still count, though the pointer is up again
    // by the time anyone looks.
    uint64_t Presses() const { return presses_; }
    Vec2 LastPressScreen() const { return lastPress_; }

    // Keys (desktop habits: pause, speed, settings, and playing without a mouse).
    // The backend reports a pressed key by its code (Key below, ASCII for printable
    // keys; the arrows and page keys, which repeat while held, above 255);
    // DispatchKeys() hands the queued presses to the listeners in the order they
    // attached.
    enum Key : int {
        KeyBackspace = 8,
        KeyTab = 9,
        KeyEnter = 13,
        KeyEscape = 27,
        KeySpace = 32,
        Key1 = '1',
        Key2 = '2',
        KeyArrowUp = 0x101,
        KeyArrowDown = 0x102,
        KeyArrowLeft = 0x103,
        KeyArrowRight = 0x104,
        KeyPageUp = 0x105,
        KeyPageDown = 0x106,
    };
    // A game controller's buttons (the backend's own are turned into these). Each
    // stands for a key, so the keyboard and the controller play alike: the pad and
    // the stick are the arrows, A is Enter, B is Backspace, X is Space, Start is
    // Esc and the shoulders are Page Up and Page Down.
    enum PadButton : int {
        PadA,
        PadB,
        PadX,
        PadY,
        PadBack,
        PadStart,
        PadLeftShoulder,
        PadRightShoulder,
        PadUp,
        PadDown,
        PadLeft,
        PadRight,
    };
    // The key a button stands for, or 0 for a button that has none.
    static int KeyOfPadButton(int button);
    void PadButtonDown(int button) {
        if (int key = KeyOfPadButton(button))
            KeyDown(key);
    }
    using KeyListener = std::function<void(int key)>;
    int AddKeyListener(KeyListener l) {
        keyListeners_.push_back({++nextKeyListener_, std::move(l)});
        return nextKeyListener_;
    }
    void RemoveKeyListener(int id) {
        std::erase_if(keyListeners_, [id](const auto& e) { return e.first == id; });
    }
    void KeyDown(int key) { keys_.push_back(key); }
    void DispatchKeys() {
        std::vector<int> keys;
        keys.swap(keys_);
        for (int key : keys) {
            auto listeners = keyListeners_;  // a listener may attach or detach others
            for (auto& l : listeners)
                l.second(key);
        }
    }

private:
    // A target remembered across events; reads as none once its object is destroyed.
    struct Tracked {
        PointerTarget* target = nullptr;
        Object* object = nullptr;
        Ref<Object> alive;
        void Set(PointerTarget* t);
        PointerTarget* Get() const;
    };
    struct Raw {
        int kind;
        Vec2 screen;
        float lines = 0;
    };
    PointerEvent MakeEvent(Vec2 screen);
    void UpdateHover(PointerTarget* now, const PointerEvent& e);

    std::vector<Raw> queue_;
    HitTest hit_;
    Project project_;
    bool pressed_ = false;
    uint64_t presses_ = 0;
    Vec2 lastPress_{};
    bool haveLast_ = false;
    Vec2 last_{};
    Vec2 lastReference_{};
    Tracked pressedTarget_;
    Tracked hover_;
    std::vector<std::pair<int, KeyListener>> keyListeners_;
    int nextKeyListener_ = 0;
    std::vector<int> keys_;
};

}  // namespace ember
