// Holds the scene roots and carries out destruction: a destroyed node reads as
// none at once and is freed when the frame ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SceneLedger.h"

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
    // Calls Update() on every active node that asked for it (Node::WantsUpdate), in
    // tree order. Nodes added during the pass get their first Update next frame.
    void UpdateAll();
    size_t UpdaterCount() const { return ledger_.updaters.size(); }

    // Bumped whenever what is drawn, and in which order, may have changed: a node
    // added, moved to another parent or sibling place, switched on or off, or
    // destroyed. DepthVersion() is bumped when a z changes. Kept lists (the draw
    // order) are rebuilt only when one of them moved. Id() tells worlds apart.
    uint64_t StructureVersion() const { return ledger_.structureVersion; }
    uint64_t DepthVersion() const { return ledger_.depthVersion; }
    uint64_t Id() const { return id_; }
    // Bumped when a node is switched on or off, moved to another parent or destroyed:
    // whatever can change which nodes are active in the hierarchy.
    uint64_t ActivationVersion() const { return ledger_.version; }

    // Listeners told about each destroyed node (routines and tweens stop on it).
    using DestroyListener = std::function<void(Node*)>;
    void OnNodeDestroyed(DestroyListener l) { destroyListeners_.push_back(std::move(l)); }

private:
    void MarkSubtree(Node* node);
    void SortUpdaters();
    SceneLedger ledger_;  // written by the nodes as they change; outlives them
    std::unique_ptr<Node> root_;
    uint64_t id_;
    std::vector<Node*> pass_;  // this frame's updaters, kept to save an allocation
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<DestroyListener> destroyListeners_;
};

}  // namespace ember
