// Many random drags and drops through the pointer, with recipes firing meanwhile;
// after each the stack links and the counters must still hold together.
#include <random>
#include <set>

#include "TableFixture.h"
#include "game/core/GameConst.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/GameDataMgr.h"

namespace emberdeck::test {

namespace {

// Plays 120 random drags on one table and, after each, checks that the links between cards agree
// in both directions. The checker first walks down from each root, expecting each listed card to
// name that root as its group and the card before it as its parent, and collects the cards it
// meets. Only then can it check the other direction, that each stacked card was met under some
// root. Its ASSERTs leave just the checker, so the test has to ask for a fatal failure itself
// before it plays on.
void ExpectStacksWellFormed(const std::vector<Card*>& cards) {
    std::set<const Card*> listed;
    for (Card* c : cards) {
        ASSERT_FALSE(c->IsDestroyed());
        if (c->groupCard) {
            EXPECT_TRUE(c->childCardsList.empty()) << "a stacked card holds a list";
            continue;
        }
        const Card* prev = c;
        for (auto& ref : c->childCardsList) {
            ASSERT_TRUE(ref) << "a destroyed card left in a stack";
            EXPECT_EQ(ref->groupCard.Get(), c);
            EXPECT_EQ(ref->parentCard.Get(), prev);
            EXPECT_TRUE(listed.insert(ref.Get()).second) << "a card in two stacks";
            prev = ref.Get();
        }
    }
    for (Card* c : cards) {
        if (c->groupCard) {
            EXPECT_TRUE(listed.count(c)) << "a stacked card its root does not list";
        }
    }
}

}  // namespace

TEST_F(TableTest, RandomDragsKeepStacksAndCountersWhole) {
    Content content = BaseContent();
    // The timed rows take 1 second instead of the default 10, so that the 1.2 second pauses below
    // are long enough for them to produce.
    content.Combine(1, "4001x3", 5002, 1);
    content.ManLow(1, 4003, "4001%1,2001%1", 2, 1);
    content.ManHigh(1, 1, "4002x1", "4001%1", 2, 1);
    content.NotMan(1, 3001, "4002x1", 2001, 2, 1);
    content.CombineDestroy(1, "4002,2002", "4003%1");
    StartGame(content);
    std::mt19937 rng(11);
    // Repeated ids raise the odds: 4001 has 3 chances in 13 and 4003 has 2.
    const std::vector<int> ids{4001, 4001, 4001, 4002, 4003, 4003, 1000,
                               1001, 2001, 2002, 3001, 7001, 5002};
    auto randomPos = [&] {
        std::uniform_real_distribution<float> x(-3.6f, 3.6f), y(-1.8f, GameConst::gameRegionTopY);
        return ember::Vec3{x(rng), y(rng), 0};
    };
    for (int i = 0; i < 30; ++i)
        Make(ids[rng() % ids.size()], randomPos());

    int joined = 0;
    std::set<int> counts;
    for (int round = 0; round < 120; ++round) {
        auto& cards = CardLifeLogic::Ins->cardsList;
        ASSERT_FALSE(cards.empty());
        Card* pick = cards[rng() % cards.size()];
        const ember::Vec3 from = pick->Position() + ember::Vec3{0, 0.4f, 0};
        ember::Vec3 to = randomPos();
        if (rng() % 2)
            to = cards[rng() % cards.size()]->Position();  // aim at another stack
        // A recipe may destroy the picked card during the drag, so it is followed through a Ref,
        // which then tests false, and not through the raw pointer.
        ember::Ref<Card> picked(pick);
        DragAndDrop(from, to);
        joined += picked && picked->groupCard;
        // Rounds 0, 10 and so on up to 110 pause, twelve in all.
        if (round % 10 == 0)
            StepSeconds(1.2f);  // let the recipes make something
        SCOPED_TRACE(round);
        ExpectStacksWellFormed(CardLifeLogic::Ins->cardsList);
        EXPECT_EQ(GameDataMgr::Ins->cardsAmount,
                  static_cast<int>(CardLifeLogic::Ins->cardsList.size()));
        // Stop here, since further rounds on broken links would only bury the first failure.
        if (HasFatalFailure())
            return;
        counts.insert(static_cast<int>(CardLifeLogic::Ins->cardsList.size()));
    }
    // The run did play: drops joined stacks and recipes made or used up cards.
    EXPECT_GT(joined, 5);
    EXPECT_GT(counts.size(), 3u);
}

}  // namespace emberdeck::test
