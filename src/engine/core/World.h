// Holds the scene roots and carries out destruction: a destroyed node reads as
// none at once and is freed when the frame ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Node.h"

namespace ember {

class World {
public:
    World();
    ~World();

    Node* Root() { return root_.get(); }  // parent of every scene root (canvases, the table)

    // Destroys the node and everything below it: OnDestroy runs, every Ref reads as
    // none, it leaves its parent's children now; its memory is freed in EndFrame().
    void Destroy(Node* node);
    // Frees what was destroyed during the frame.
    void EndFrame();
    // Destroys every scene root and frees them: the end of a game, while the
    // services the nodes may call on still exist.
    void Clear();
    // Calls Update() on every active node in tree order. Nodes added during the pass
    // get their first Update next frame.
    void UpdateAll();

    // Listeners told about each destroyed node (routines and tweens stop on it).
    using DestroyListener = std::function<void(Node*)>;
    void OnNodeDestroyed(DestroyListener l) { destroyListeners_.push_back(std::move(l)); }

private:
    void MarkSubtree(Node* node);
    static void CollectActive(Node* n, std::vector<Node*>& out);
    friend class Node;
    std::unique_ptr<Node> root_;
    uint64_t version_ = 0;  // bumped when a node is switched off, moved or destroyed
    size_t lastUpdateCount_ = 0;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<DestroyListener> destroyListeners_;
};

}  // namespace ember
