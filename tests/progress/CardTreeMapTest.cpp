// The card tree map: where leaves and inner nodes are drawn, where the expansion
// stops, and the lines between a card and its ingredients.
#include <gtest/gtest.h>

#include "TreeFixture.h"
#include "engine/ui/Text.h"
#include "game/view/progress/CardTreeItem.h"
#include "game/view/progress/CardTreeMap.h"
#include "game/view/progress/MapDrawLineItem.h"

namespace emberdeck::test {
namespace {

class CardTreeMapTest : public TreeFixture {
protected:
    CardTreeMap* Map() {
        if (!map_)
            map_ = engine->world.Root()->AddChild<CardTreeMap>();
        return map_;
    }
    // Every node as (card id, level, posIndex, has children), depth-first.
    struct Seen {
        int cardId, level;
        float posIndex;
        bool expanded;
        bool operator==(const Seen&) const = default;
        friend void PrintTo(const Seen& s, std::ostream* os) {
            *os << "{" << s.cardId << " L" << s.level << " @" << s.posIndex
                << (s.expanded ? " +" : "") << "}";
        }
    };
    std::vector<Seen> Walk() {
        std::vector<Seen> out;
        for (CardTreeNode* n : Map()->Nodes())
            out.push_back({n->cardId, n->level, n->posIndex, !n->Children.empty()});
        return out;
    }
    CardTreeNode* NodeOf(int cardId) {
        for (CardTreeNode* n : Map()->Nodes())
            if (n->cardId == cardId)
                return n;
        return nullptr;
    }

private:
    CardTreeMap* map_ = nullptr;
};

TEST_F(CardTreeMapTest, LeavesTakeSlotsFromTheLeftAndInnerNodesSitOverTheirChildren) {
    // 3000 = 4001*2 + 4005*1 + 5001*1; 5001 = 4002*1 + 4003*1.
    Load({{3000, {{4001, 2}, {4005, 1}, {5001, 1}}}, {5001, {{4002, 1}, {4003, 1}}}},
         {{4001, "Wood"}});
    Map()->ShowTreeMap(3000);
    EXPECT_EQ(Walk(), (std::vector<Seen>{{3000, 1, 1.0f, true},  // over the middle of three
                                         {4001, 2, 0.0f, false},
                                         {4005, 2, 1.0f, false},
                                         {5001, 2, 2.5f, true},  // between its two
                                         {4002, 3, 2.0f, false},
                                         {4003, 3, 3.0f, false}}));
    // x = slot * 100, y = -level * 100, then the whole tree moved so the root
    // lies at rootNodePos (0, 0).
    auto at = [&](int id) {
        ember::Vec3 p = Map()->ItemPosition(*NodeOf(id));
        return std::pair<float, float>{p.x, p.y};
    };
    EXPECT_EQ(at(3000), (std::pair<float, float>{0, 0}));
    EXPECT_EQ(at(4001), (std::pair<float, float>{-100, -100}));
    EXPECT_EQ(at(5001), (std::pair<float, float>{150, -100}));
    EXPECT_EQ(at(4003), (std::pair<float, float>{200, -200}));
    EXPECT_EQ(NodeOf(4001)->item->nameText->text, "Wood*2");
    EXPECT_EQ(NodeOf(4001)->item->Name(), "4001");
    // An inner node shows the name alone, in its wide label under the icon.
    EXPECT_EQ(NodeOf(5001)->item->nameText->text, "card 5001");
    EXPECT_EQ(NodeOf(5001)->item->nameText->Size().x, 400);
    EXPECT_FLOAT_EQ(NodeOf(5001)->item->nameText->LocalPosition().y, -80.79f);
    EXPECT_EQ(Map()->levelNodeDic[2].size(), 3u);

    // One line per parent and child, parents first: down, across at the middle
    // height, down.
    ASSERT_EQ(Map()->lines.size(), 5u);
    const MapDrawLineItem& toOre = *Map()->lines[2];  // 3000 -> 5001
    const ember::Vec3 s = toOre.points[0], e = toOre.points[3];
    const float m = (s.y + e.y) / 2;
    EXPECT_FLOAT_EQ(s.x, 0);
    EXPECT_FLOAT_EQ(e.x, 150);
    EXPECT_FLOAT_EQ(s.y, CardTreeItem::kStartPoint.y);
    EXPECT_FLOAT_EQ(e.y, -100 + CardTreeItem::kEndPoint.y);
    EXPECT_FLOAT_EQ(toOre.points[1].x, 0);
    EXPECT_FLOAT_EQ(toOre.points[1].y, m);
    EXPECT_FLOAT_EQ(toOre.points[2].x, 150);
    EXPECT_FLOAT_EQ(toOre.points[2].y, m);
    EXPECT_FLOAT_EQ(Map()->lines[4]->points[3].x, 200);  // 5001 -> 4003, the last

    // Drawing another entry clears the first.
    Map()->ShowTreeMap(5001);
    EXPECT_EQ(Map()->items.size(), 3u);
    EXPECT_EQ(Map()->lines.size(), 2u);
    EXPECT_EQ(Walk()[0].posIndex, 0.5f);
    Map()->ClearTmp();
    EXPECT_TRUE(Map()->items.empty() && Map()->levelNodeDic.empty() && !Map()->rootNode);
}

TEST_F(CardTreeMapTest, ARepeatedCardAndTheLastLevelAreDrawnWithoutIngredients) {
    // 1 is made from 2, 2 from 3 and from 1 again; 3 from 4, 4 from 5, 5 from 6.
    Load({{1, {{2, 1}}}, {2, {{1, 1}, {3, 1}}}, {3, {{4, 1}}}, {4, {{5, 1}}}, {5, {{6, 1}}}});
    Map()->ShowTreeMap(1);
    // 1 under 2 is a stop node; 4 sits on level 4 (maxLevelCfg), so 5 never shows.
    EXPECT_EQ(Walk(), (std::vector<Seen>{{1, 1, 0.5f, true},  // over its only child
                                         {2, 2, 0.5f, true},
                                         {1, 3, 0.0f, false},
                                         {3, 3, 1.0f, true},
                                         {4, 4, 1.0f, false}}));
    Map()->maxLevelCfg = 6;
    Map()->ShowTreeMap(1);
    ASSERT_NE(NodeOf(6), nullptr);
    EXPECT_EQ(NodeOf(6)->level, 6);
    EXPECT_EQ(NodeOf(6)->item->nameText->text, "card 6*1");

    // A card with no entry is one leaf that nobody needs: its name alone.
    Map()->ShowTreeMap(6);
    ASSERT_EQ(Map()->items.size(), 1u);
    EXPECT_EQ(Map()->items[0]->nameText->text, "card 6");
}

}  // namespace
}  // namespace emberdeck::test
