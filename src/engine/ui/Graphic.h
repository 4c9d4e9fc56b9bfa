// Something drawn: a colour with alpha, and whether it catches the pointer.
#pragma once

#include "engine/ui/RectNode.h"

namespace ember {

class Graphic : public RectNode {
public:
    using RectNode::RectNode;
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace ember
