// Something drawn: a colour with alpha, and whether it catches the pointer.
#pragma once

#include <cstdint>

#include "engine/ui/RectNode.h"

namespace ember {

// Whether a graphic catches the pointer. It reads and assigns like a bool; every
// change is counted, so the kept list of what the pointer can hit is built again.
class RaycastFlag {
public:
    RaycastFlag(bool on) : on_(on) {}  // NOLINT: reads and assigns like a bool
    RaycastFlag& operator=(bool on) {
        if (on != on_) {
            on_ = on;
            ++changes_;
        }
        return *this;
    }
    operator bool() const { return on_; }  // NOLINT
    static uint64_t Changes() { return changes_; }

private:
    bool on_;
    static inline uint64_t changes_ = 0;
};

class Graphic : public RectNode {
public:
    using RectNode::RectNode;
    Color color = Color::White();
    RaycastFlag raycastTarget = true;
};

}  // namespace ember
