// Told when a node's world transform changes: it or a node above it moved, turned
// or scaled. A node tells its listener once for every step of its TransformStamp,
// so a listener that has seen no call knows the node is where it last looked.
// The physics listens to the nodes its bodies ride on: a table at rest is then not
// looked through card by card.
#pragma once

namespace ember {

class Node;

class TransformListener {
public:
    virtual void TransformChanged(const Node& node) = 0;

protected:
    ~TransformListener() = default;
};

}  // namespace ember
