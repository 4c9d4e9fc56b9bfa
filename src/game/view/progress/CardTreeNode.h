// One node of the card tree map: a card with the count its parent needs of it,
// its level (the root is 1), its children when it is expanded, and the slot it
// is drawn in (posIndex, fractional for an inner node over an even number of
// children).
#pragma once

#include <memory>
#include <vector>

namespace emberdeck {

class CardTreeItem;

struct CardTreeNode {
    int cardId = 0;
    int level = 0;
    int needAmount = -1;  // -1 for the root, which nobody needs
    CardTreeNode* parent = nullptr;
    std::vector<std::unique_ptr<CardTreeNode>> Children;
    float posIndex = 0;
    CardTreeItem* item = nullptr;  // its picture on the map
};

}  // namespace emberdeck
