// The card tree map (see CardTreeMap.h).
#include "game/view/progress/CardTreeMap.h"

#include "engine/Engine.h"
#include "game/config/CfgMgr.h"
#include "game/core/TutorialState.h"
#include "game/view/progress/CardTreeItem.h"
#include "game/view/progress/CardTreeText.h"
#include "game/view/progress/MapDrawLineItem.h"

namespace emberdeck {

// Turns a card's recipe data into a laid-out tree of pictures joined by lines. ShowTreeMap drives
// it: CreateNode builds the nodes and their items recursively, PlaceLeaves hands out slots,
// PlaceInnerNodes derives the other slots from those, and DrawLines reads the final positions. The
// order matters, as each step uses what an earlier one wrote. rootNode owns the nodes while
// levelNodeDic holds plain pointers into the same tree, so ClearTmp empties both together.
CardTreeMap* CardTreeMap::Ins = nullptr;

CardTreeMap::CardTreeMap() : ember::RectNode("CardTreeMap") {
    Ins = this;
    // Lines lie under the pictures.
    lineRoot_ = AddChild<ember::RectNode>("lines");
    itemRoot_ = AddChild<ember::RectNode>("items");
}

CardTreeMap::~CardTreeMap() {
    if (Ins == this)
        Ins = nullptr;
}

void CardTreeMap::ClearTmp() {
    levelNodeDic.clear();
    rootNode.reset();
    singleChildCount = -1;
    ember::World* world = GetWorld();
    auto destroyAll = [world](ember::RectNode* holder) {
        // Loops over a copy, so the holder's own child list may change meanwhile. After
        // ShowTreeMap only the root's item is a direct child of itemRoot_; the others hang below
        // it.
        std::vector<ember::Node*> children = holder->Children();
        for (ember::Node* child : children) {
            if (world)
                world->Destroy(child);
        }
    };
    destroyAll(itemRoot_);
    destroyAll(lineRoot_);
    items.clear();
    lines.clear();
}

void CardTreeMap::ShowTreeMap(int rootCardId) {
    ClearTmp();
    // Amount -1 marks the root as needed by nobody, and parent level 0 puts it on level 1.
    rootNode.reset(CreateNode(rootCardId, -1, 0, nullptr, false));
    singleChildCount = -1;
    PlaceLeaves(*rootNode);
    PlaceInnerNodes();
    // Each item hangs from its parent's item, so the tree moves as one piece
    // when the root is put where the map wants it.
    for (CardTreeNode* node : Nodes())
        if (node->parent)
            node->item->SetParent(node->parent->item, true);
    rootNode->item->SetLocalPosition({rootNodePos.x, rootNodePos.y, 0});
    // Lines are measured after the root has moved: they lie under lineRoot_ and would not follow
    // the items.
    DrawLines(*rootNode);
    // While the tutorial runs the map only shows; its cards take no clicks.
    const bool clickable = !(TutorialState::Showing());
    for (CardTreeItem* item : items)
        item->interactable = clickable;
}

// The caller must own the returned node: ShowTreeMap puts it in rootNode, the recursion in the
// parent's Children. A card without an entry, on level maxLevelCfg or with isStop set stays a
// leaf.
CardTreeNode* CardTreeMap::CreateNode(int cardId, int needAmount, int parentLevel,
                                      CardTreeNode* parent, bool isStop) {
    auto* node = new CardTreeNode;
    node->cardId = cardId;
    node->needAmount = needAmount;
    node->level = parentLevel + 1;
    node->parent = parent;
    levelNodeDic[node->level].push_back(node);
    auto* item = itemRoot_->AddChild<CardTreeItem>(cardId);
    item->onClick = [this, cardId] {
        if (onPickCard)
            onPickCard(cardId);
    };
    node->item = item;
    items.push_back(item);

    auto entry = CfgMgr::Instance ? CfgMgr::Instance->cardTreeCfgDic.Find(cardId) : nullptr;
    if (!entry || node->level >= maxLevelCfg || isStop)
        return node;
    for (const CardAmount& ingredient : entry->ChildCardsIdList) {
        // The walk up starts at node itself, so a card listing itself is caught too. If 1 needs 2
        // and 2 needs 1, the chain is 1, 2, 1 and the last is a leaf.
        bool stop = false;
        if (CfgMgr::Instance->cardTreeCfgDic.ContainsKey(ingredient.cardId))
            for (const CardTreeNode* up = node; up && !stop; up = up->parent)
                stop = up->cardId == ingredient.cardId;
        node->Children.emplace_back(
            CreateNode(ingredient.cardId, ingredient.amount, node->level, node, stop));
    }
    return node;
}

// With itemSize 100 by 100, slot 1.5 on level 2 lands at (150, -200). The position is local, so
// this must run while the item is still directly under itemRoot_.
void CardTreeMap::Place(CardTreeNode& node) {
    node.item->SetLocalPosition({itemSize.x * node.posIndex, -itemSize.y * float(node.level), 0});
}

void CardTreeMap::PlaceLeaves(CardTreeNode& node) {
    if (node.Children.empty()) {
        // One counter serves the leaves of all levels, so no two leaves share a column.
        node.posIndex = float(++singleChildCount);
        Place(node);
        node.item->ShowLeaf(CommonFunc::CardName(node.cardId), node.needAmount);
        return;
    }
    for (auto& child : node.Children)
        PlaceLeaves(*child);
}

void CardTreeMap::PlaceInnerNodes() {
    if (levelNodeDic.empty())
        return;
    const int deepest = levelNodeDic.rbegin()->first;
    // Bottom up, because a slot is computed from the children's slots. The deepest level holds
    // only leaves, which PlaceLeaves has already placed.
    for (int level = deepest - 1; level >= 1; --level) {
        auto it = levelNodeDic.find(level);
        if (it == levelNodeDic.end())
            continue;
        for (CardTreeNode* node : it->second) {
            const auto& kids = node->Children;
            if (kids.empty())
                continue;
            const size_t k = kids.size();
            // Three children give index 1, the middle one; two children in slots 0 and 1 give 0.5.
            node->posIndex = k % 2 == 1 ? kids[(k + 1) / 2 - 1]->posIndex
                                        : (kids.front()->posIndex + kids.back()->posIndex) / 2;
            Place(*node);
            node->item->ShowInner(CommonFunc::CardName(node->cardId));
        }
    }
}

void CardTreeMap::DrawLines(const CardTreeNode& node) {
    for (const auto& child : node.Children) {
        auto* line = lineRoot_->AddChild<MapDrawLineItem>();
        line->Draw(lineRoot_->InverseTransformPoint(node.item->startPoint->Position()),
                   lineRoot_->InverseTransformPoint(child->item->endPoint->Position()));
        lines.push_back(line);
    }
    for (const auto& child : node.Children)
        DrawLines(*child);
}

std::vector<CardTreeNode*> CardTreeMap::Nodes() const {
    std::vector<CardTreeNode*> out;
    std::vector<CardTreeNode*> stack;
    if (rootNode)
        stack.push_back(rootNode.get());
    while (!stack.empty()) {
        CardTreeNode* n = stack.back();
        stack.pop_back();
        out.push_back(n);
        // Pushed in reverse so that the leftmost child is popped first.
        for (auto it = n->Children.rbegin(); it != n->Children.rend(); ++it)
            stack.push_back(it->get());
    }
    return out;
}

// The item's local position would be relative to its parent's item, so this goes through the world
// position.
ember::Vec3 CardTreeMap::ItemPosition(const CardTreeNode& node) const {
    return itemRoot_->InverseTransformPoint(node.item->Position());
}

}  // namespace emberdeck
