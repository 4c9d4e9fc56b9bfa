// The card tree map of the idea detail panel: an entry's card at the top, what
// it is made of below it, and what those are made of, down to maxLevelCfg
// levels. The tree is built depth-first; every leaf takes the next free slot
// from the left, every inner node sits over its children (over the middle child
// of an odd number, between the outer two of an even number), and a line joins
// each card to each of its ingredients. A card made from itself (directly or
// further down) is drawn once more and not expanded again.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/RectNode.h"
#include "game/view/progress/CardTreeNode.h"

namespace emberdeck {

class CardTreeItem;
class MapDrawLineItem;

class CardTreeMap : public ember::RectNode {
public:
    CardTreeMap();
    ~CardTreeMap() override;
    static CardTreeMap* Ins;

    // Slot width and level height in map pixels; where the root is drawn; how
    // many levels are expanded.
    ember::Vec2 itemSize{100, 100};
    ember::Vec2 rootNodePos{0, 0};
    int maxLevelCfg = 4;
    // Filled by the idea detail panel that holds the map: a card of the map was
    // clicked, and its entry is opened.
    std::function<void(int cardId)> onPickCard;

    int singleChildCount = -1;  // the leaf counter
    std::map<int, std::vector<CardTreeNode*>> levelNodeDic;
    std::unique_ptr<CardTreeNode> rootNode;
    std::vector<CardTreeItem*> items;  // in creation order
    std::vector<MapDrawLineItem*> lines;

    // Clears the map and draws the tree of rootCardId.
    void ShowTreeMap(int rootCardId);
    // Empties the map.
    void ClearTmp();

    // Every node in depth-first order (the root first).
    std::vector<CardTreeNode*> Nodes() const;
    // The position of a node's item relative to the map.
    ember::Vec3 ItemPosition(const CardTreeNode& node) const;

private:
    CardTreeNode* CreateNode(int cardId, int needAmount, int parentLevel, CardTreeNode* parent,
                             bool isStop);
    void PlaceLeaves(CardTreeNode& node);
    void PlaceInnerNodes();
    void Place(CardTreeNode& node);
    void DrawLines(const CardTreeNode& node);

    ember::RectNode* itemRoot_ = nullptr;
    ember::RectNode* lineRoot_ = nullptr;
};

}  // namespace emberdeck
