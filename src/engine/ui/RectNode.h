// A node with a rectangle: size in its own units around a pivot. Positions of a
// RectNode's children are relative to its pivot point.
#pragma once

#include "engine/core/Node.h"

namespace ember {

class RectNode : public Node {
public:
    using Node::Node;
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 s) { size_ = s; }
    Vec2 Pivot() const { return pivot_; }  // (0,0) bottom left, (0.5,0.5) centre
    void SetPivot(Vec2 p) { pivot_ = p; }
    // True when the point (in the same space as Position()) lies inside the rectangle
    // as transformed to world (rotation about z and the x squash included).
    bool ContainsWorldPoint(Vec2 p) const;
    // The four corners in world space: bottom left, top left, top right, bottom right.
    void WorldCorners(Vec3 out[4]) const;

private:
    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace ember
