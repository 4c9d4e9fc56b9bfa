// Told what happens to a node that others keep things about: its world transform
// changed (it or a node above it moved, turned or scaled), or it was destroyed.
// A node tells its listener once for every step of its TransformStamp, so a
// listener that has heard nothing knows the node is where it last looked. The
// physics listens to the nodes its bodies ride on: a table at rest is then not
// looked through card by card.
#pragma once

namespace ember {

class Node;

class NodeListener {
public:
    virtual void TransformChanged(const Node& node) = 0;
    // The node reads as destroyed from now on (its memory lasts until the frame ends).
    virtual void NodeDestroyed(const Node& node) = 0;

protected:
    ~NodeListener() = default;
};

}  // namespace ember
