// What a world keeps about its nodes that the nodes write themselves as they
// change: the versions of the tree and the nodes that asked for an update. Every
// node of a world holds its world's ledger, so the node never needs the world
// itself; the world reads the ledger when it updates and when it is drawn.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ember {

class Node;
class World;

struct SceneLedger {
    World* world = nullptr;         // the world that keeps this ledger
    Node* root = nullptr;           // its root: the parent of a node given no parent
    uint64_t version = 0;           // bumped when a node is switched off, moved or destroyed
    uint64_t structureVersion = 0;  // see World::StructureVersion
    uint64_t depthVersion = 0;      // see World::DepthVersion
    std::vector<Node*> updaters;    // in tree order once sorted
    bool updateOrderDirty = false;

    void ChangedStructure() {
        ++structureVersion;
        updateOrderDirty = true;
    }
    void AddUpdater(Node* n) {
        if (std::find(updaters.begin(), updaters.end(), n) == updaters.end())
            updaters.push_back(n);
        updateOrderDirty = true;
    }
    void RemoveUpdater(Node* n) {
        updaters.erase(std::remove(updaters.begin(), updaters.end(), n), updaters.end());
    }
};

}  // namespace ember
