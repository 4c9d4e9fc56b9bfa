// Destruction in two steps: at once for every reader, memory at the end of the frame.
#include "engine/core/World.h"

#include <algorithm>

namespace ember {

namespace {
uint64_t NextWorldId() {
    static uint64_t next = 0;
    return ++next;
}

// The node's place in the tree: its sibling index at every level from the root.
std::vector<int> TreePath(const Node* n) {
    std::vector<int> path;
    for (; n && n->Parent(); n = n->Parent())
        path.push_back(n->SiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

World::World() : root_(std::make_unique<Node>("Root")), id_(NextWorldId()) {
    ledger_.world = this;
    ledger_.root = root_.get();
    root_->ledger_ = &ledger_;
}

World::~World() {
    // Free the scene while the world pointer its nodes hold is still valid.
    root_.reset();
    graveyard_.clear();
}

void World::Destroy(Node* node) {
    if (!node || node->IsDestroyed() || node == root_.get())
        return;
    ++ledger_.version;
    ledger_.ChangedStructure();
    MarkSubtree(node);
    // Leave the parent now, so the node is no longer drawn, updated or found.
    if (Node* parent = node->parent_) {
        auto& kids = parent->children_;
        kids.erase(std::remove(kids.begin(), kids.end(), node), kids.end());
        auto& owned = parent->owned_;
        auto it = std::find_if(owned.begin(), owned.end(),
                               [node](const std::unique_ptr<Node>& u) { return u.get() == node; });
        if (it != owned.end()) {
            graveyard_.push_back(std::move(*it));
            owned.erase(it);
        }
    }
}

void World::MarkSubtree(Node* node) {
    if (node->IsDestroyed())
        return;
    node->OnDestroy();
    node->MarkDestroyed();
    if (node->listener_)
        node->listener_->NodeDestroyed(*node);
    if (node->wantsUpdate_)
        ledger_.RemoveUpdater(node);
    // A listener may add to the list (a new routine starting a new listener), so go by index.
    for (size_t i = 0; i < destroyListeners_.size(); ++i)
        destroyListeners_[i](node);
    std::vector<Node*> kids = node->children_;
    for (Node* c : kids)
        MarkSubtree(c);
}

void World::EndFrame() {
    // Destructors of freed nodes may destroy more; keep going until nothing is left.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

void World::Clear() {
    // Destroyers may add nodes (a farewell effect); go until the scene stays empty.
    for (int guard = 0; guard < 8 && root_->ChildCount() > 0; ++guard) {
        std::vector<Node*> roots = root_->children_;
        for (Node* n : roots)
            Destroy(n);
        EndFrame();
    }
}

void World::SortUpdaters() {
    std::vector<std::pair<std::vector<int>, Node*>> keyed;
    keyed.reserve(ledger_.updaters.size());
    for (Node* n : ledger_.updaters)
        keyed.emplace_back(TreePath(n), n);
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        ledger_.updaters[i] = keyed[i].second;
    ledger_.updateOrderDirty = false;
}

void World::UpdateAll() {
    if (ledger_.updateOrderDirty)
        SortUpdaters();
    pass_.clear();
    for (Node* n : ledger_.updaters)
        if (n->ActiveInHierarchy())
            pass_.push_back(n);
    // A pass may add, remove or destroy updaters: it goes over its own list.
    std::vector<Node*> order;
    order.swap(pass_);
    const uint64_t version = ledger_.version;
    for (Node* n : order) {
        // While nothing was switched off, moved or destroyed during the pass, the
        // list's answer still holds. Otherwise ask again: memory stays valid until EndFrame.
        if (ledger_.version == version || n->ActiveInHierarchy())
            n->Update();
    }
    order.clear();
    pass_.swap(order);
}

}  // namespace ember
