// Destruction in two steps: at once for every reader, memory at the end of the frame.
#include "engine/core/World.h"

#include <algorithm>

namespace ember {

World::World() : root_(std::make_unique<Node>("Root")) {
    root_->world_ = this;
}

World::~World() {
    // Free the scene while the world pointer its nodes hold is still valid.
    root_.reset();
    graveyard_.clear();
}

void World::Destroy(Node* node) {
    if (!node || node->IsDestroyed() || node == root_.get())
        return;
    ++version_;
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

void World::UpdateAll() {
    std::vector<Node*> order;
    order.reserve(lastUpdateCount_);
    CollectActive(root_.get(), order);
    lastUpdateCount_ = order.size();
    const uint64_t version = version_;
    for (Node* n : order) {
        // While nothing was switched off, moved or destroyed during the pass, the walk's
        // answer still holds. Otherwise ask again: memory stays valid until EndFrame.
        if (version_ == version || n->ActiveInHierarchy())
            n->Update();
    }
}

void World::CollectActive(Node* n, std::vector<Node*>& out) {
    if (!n->ActiveSelf())
        return;
    out.push_back(n);
    for (Node* c : n->children_)
        CollectActive(c, out);
}

}  // namespace ember
