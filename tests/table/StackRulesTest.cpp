// Matching stacks against the recipe tables, the destroy-and-create rule and the
// weighted draw.
#include <set>

#include "TableFixture.h"
#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/StackSceneMgr.h"

namespace emberdeck::test {

namespace {

// Lays chosen stacks on a table with a handful of recipe rows and checks which row is picked, what
// a drop destroys and creates, and how cards are drawn by weight. Matching is asked for directly
// through MatchOf, without running a frame, while the destroy rule is reached by a real drag
// because it acts at the drop. The draw is tested by counting many results, and its failures by
// the errors they log. Each test writes its rows first and then starts the game, which is built on
// that content.
struct Match {
    CardAction action;
    int rowId;
};

// The matched row comes back through cfg. When it stays null the id is reported as 0, which no row
// in these tests uses.
Match MatchOf(Card* root) {
    std::shared_ptr<const BaseCfg> cfg;
    CardAction a = CardLogic::DoActionWhenStacked(root, cfg);
    return {a, cfg ? cfg->id : 0};
}

}  // namespace

// Each case is matched once and its stack stays on the table; the match depends on the cards in
// the stack, not on its neighbours.
TEST_F(TableTest, StacksMatchTheFirstRowOfTheFirstMatchingTable) {
    Content content = BaseContent();
    // The same cards in two tables: the maker table is tried before the combine table.
    content.NotMan(11, 3001, "4002x1", 5002);
    content.Combine(21, "3001x1+4002x1", 5002);
    content.Combine(22, "4001x2", 5002);
    content.Combine(23, "4001x2", 2001);       // listed later: never wins
    content.NotMan(12, 3001, "3001x1", 5002);  // maker inside its own materials: never matches
    content.ManLow(31, 4003, "4001%1");
    // Borrows the same card as row 31 and is listed after it, so 31 is the one expected.
    content.ManLow(32, 4003, "4002%1");
    content.ManHigh(41, 1, "4002x1", "5002%1");
    // Rows 41 and 42 differ in the number of persons alone. A 4002 with one person has to give 41
    // and with two persons 42, so the count must match exactly here, not merely be covered.
    content.ManHigh(42, 2, "4002x1", "5002%1");
    StartGame(content);

    struct Case {
        std::vector<int> ids;
        CardAction action;
        int row;
    } cases[] = {
        {{3001, 4002}, CardAction::NotManMade, 11},
        {{4002, 3001}, CardAction::NotManMade, 11},  // order in the stack does not matter
        {{4001, 4001}, CardAction::CombineNew, 22},
        {{3001, 3001}, CardAction::Idle, 0},
        {{4003, 1000}, CardAction::ManLowMade, 31},
        {{4003, 4003, 4003, 1000}, CardAction::ManLowMade, 31},  // any pile size
        {{4003, 1000, 4003}, CardAction::Idle, 0},               // a person inside the pile
        {{4002, 1000}, CardAction::ManHighMade, 41},
        {{4002, 1000, 1001}, CardAction::ManHighMade, 42},
        {{1000, 4002, 4002}, CardAction::Idle, 0},  // an extra card the row does not list
        {{1000, 4002, 3001}, CardAction::Idle, 0},
    };
    float x = -3.5f;
    for (const Case& c : cases) {
        Card* root = MakeStack(c.ids, {x, 0, 0});
        // A step of 0.6 puts the eleven stacks at x = -3.5 to 2.5, each in its own place.
        x += 0.6f;
        Match m = MatchOf(root);
        EXPECT_EQ(m.action, c.action) << testing::PrintToString(c.ids);
        EXPECT_EQ(m.rowId, c.row) << testing::PrintToString(c.ids);
    }
}

TEST_F(TableTest, AmountListsStaySortedWithOneEntryPerId) {
    StartGame();
    std::vector<CardAmount> list;
    // The ids arrive unsorted and repeated, so both inserting in the middle and raising an
    // existing count are exercised.
    for (int id : {5002, 1000, 5002, 4001, 1000, 5002})
        CardLogic::AddACardToCardAmountList(id, list);
    EXPECT_EQ(list, (std::vector<CardAmount>{{1000, 2}, {4001, 1}, {5002, 3}}));
    Card* root = MakeStack({4001, 1000, 4001}, {0, 0, 0});
    std::vector<CardAmount> others;
    // The person is counted in the return value and left out of the list: 4001, 1000, 4001 gives 1
    // and 4001x2.
    EXPECT_EQ(CardLogic::GetStackCardPersonAmount(root, others), 1);
    EXPECT_EQ(others, (std::vector<CardAmount>{{4001, 2}}));
}

TEST_F(TableTest, PersonDroppedOnTheCardItsDestroyRowNamesMakesANewCard) {
    Content content = BaseContent();
    content.CombineDestroy(1, "8005,1000", "1001%1");
    // The task is in the content so that the test can see the drop reported to the task rules, not
    // just its effect on the cards.
    content.Task(1, static_cast<int>(TaskType::WolfChangeToMan));
    StartGame(content);
    Card* wolf = Make(8005, {0, 0, 0});
    Card* person = Make(1000, {2.5f, 0, 0});
    // The raw pointers must not be used once the drop has destroyed the cards; the Refs can still
    // be asked.
    ember::Ref<Card> wolfRef(wolf), personRef(person);
    DragAndDrop({2.5f, 0, 0}, {0.2f, 0, 0});
    EXPECT_FALSE(wolfRef);
    EXPECT_FALSE(personRef);
    EXPECT_TRUE(TaskMgr::IsFinished(1));
    ASSERT_EQ(CardLifeLogic::Ins->cardsList.size(), 1u);
    Card* made = CardLifeLogic::Ins->cardsList.front();
    EXPECT_EQ(made->Id(), 1001);
    StepSeconds(1);  // it flew out to a slot around the target
    EXPECT_GT(ember::Vec3::Distance(made->Position(), {0, 0, 0}), 1.0f);
}

// The row names both ids, yet the target is a pile of two. All three cards must survive, and the
// pile must still hold two, so the person has not joined it either.
TEST_F(TableTest, DestroyRowNeedsTwoLoneCards) {
    Content content = BaseContent();
    content.CombineDestroy(1, "4001,1000", "1001%1");
    StartGame(content);
    Card* pile = MakeStack({4001, 4001}, {0, 0, 0});
    Make(1000, {2.5f, 0, 0});
    DragAndDrop({2.5f, 0, 0}, {0.2f, 0, 0});
    EXPECT_EQ(CardLifeLogic::Ins->cardsList.size(), 3u);
    EXPECT_EQ(StackIds(pile).size(), 2u);
}

TEST_F(TableTest, WeightedDrawFollowsTheWeightsAndLogsAnEmptyPool) {
    Content content = BaseContent();
    // The base content has the idea 10001 alone; two more are needed to show a draw among several.
    content.Card(10002).Card(10003);
    StartGame(content);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i)
        ++seen[CardLogic::RandomCardFromSeedList({{2001, 1}, {2002, 3}, {2003, 0}})];
    EXPECT_EQ(seen.size(), 2u);
    // Weights 1 and 3 make 3 / 4 = 0.75 for card 2002. With 4000 draws the standard deviation is
    // about 0.007, so 0.03 leaves more than four of them as margin.
    EXPECT_NEAR(seen[2002] / 4000.0, 0.75, 0.03);
    EXPECT_EQ(seen.count(2003), 0u);

    std::set<int> ideas;
    // 10000 is not a card of this content: as a seed it stands for the ideas, and each of the
    // three must turn up.
    for (int i = 0; i < 200; ++i)
        ideas.insert(CardLogic::RandomCardFromSeedList({{10000, 1}}));
    EXPECT_EQ(ideas, (std::set<int>{10001, 10002, 10003}));

    // Clear first, so that the errors taken below are exactly those of the two calls: one for an
    // empty list and one for a list whose weights add up to 0.
    ember::Log::Clear();
    EXPECT_EQ(CardLogic::RandomCardFromSeedList({}), 0);
    EXPECT_EQ(CardLogic::RandomCardFromSeedList({{2001, 0}}), 0);
    EXPECT_EQ(ember::Log::TakeErrors(), (std::vector<std::string>{"RandomCardFromSeedList Error",
                                                                  "RandomCardFromSeedList Error"}));
}

TEST_F(TableTest, ARestoredStackStartsItsRecipeButARestoredDoorDoesNot) {
    Content content = BaseContent();
    content.Combine(21, "4001x2", 5002, 10);
    // This row fits the door with the card on it, so an idle door below is not simply a stack
    // without a recipe.
    content.Combine(22, "7x1+4001x1", 5002, 10);
    content.Door(1, 1);  // the restored door belongs to this year and stays
    StartGame(content);
    std::vector<CardData> pile(2), door(2);
    pile[0].id = pile[1].id = 4001;
    door[0].id = 7;
    door[1].id = 4001;
    Card* a = CardLifeLogic::Ins->CreateCardGroupByData(pile, true);
    Card* d = CardLifeLogic::Ins->CreateCardGroupByData(door, true);
    // One frame is enough to start a recipe and far too short to finish one of 10 seconds, so the
    // action can still be seen.
    Step();
    EXPECT_EQ(a->doingAction, CardAction::CombineNew);
    EXPECT_TRUE(a->timerRoot->ActiveSelf());
    EXPECT_EQ(d->doingAction, CardAction::Idle);
}

}  // namespace emberdeck::test
