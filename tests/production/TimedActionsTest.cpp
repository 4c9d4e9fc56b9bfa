// Timed actions: the bar fills in game time, holds while the clock is paused or
// the stack is handled, runs faster in the tutorial, and stops with its stack.
#include <gmock/gmock.h>

#include "ProductionFixture.h"
#include "game/rules/hand/CardDrag.h"
#include "game/rules/production/CardTimedActions.h"
#include "game/rules/table/CardLogic.h"

namespace emberdeck::test {
namespace {

constexpr int kWood = 4000, kStone = 4001, kAxe = 5010, kPerson = 1000, kPlank = 5011;

class TimedActionsTest : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        Cards({Card(kWood), Card(kStone), Card(kAxe), Card(kPlank), Card(kPerson, 1, 5)});
        // Wood and stone combine into an axe after 10 s; a person works wood into planks.
        Rows(CfgTables::CombineNew, {Row({{"ID", "1"},
                                          {"IdList", "4000x1+4001x1"},
                                          {"NewID", "5010"},
                                          {"WaitTime", "10"}})});
        Rows(CfgTables::ManHighMade, {Row({{"ID", "2"},
                                           {"NeedPerson", "1"},
                                           {"BorrowList", "4000x2"},
                                           {"OutCardPool", "5011%1"},
                                           {"OutAmount", "3"},
                                           {"OutSpaceTime", "10"}}),
                                      Row({{"ID", "3"},
                                           {"NeedPerson", "1"},
                                           {"BorrowList", "4000x1"},
                                           {"OutCardPool", "5011%1"},
                                           {"OutAmount", "3"},
                                           {"OutSpaceTime", "10"}})});
        Start();
    }
};

// The whole machinery: a 10 s action whose time is held after 4 s finishes 6 s
// after the hold ends, its bar standing at 0.4 meanwhile; for the year clock's
// pause and for a stack the player is handling alike.
TEST_F(TimedActionsTest, HeldTimeResumesWhereItStood) {
    for (bool byClock : {true, false}) {
        SCOPED_TRACE(byClock ? "clock paused" : "stack held");
        emberdeck::Card* root = Stack({kWood, kStone});
        ASSERT_EQ(root->doingAction, CardAction::CombineNew);
        EXPECT_TRUE(BarShown(root));
        Run(4);
        if (byClock)
            SetClockPause(true);
        else
            root->isSelfPause = true;
        Run(30);
        EXPECT_NEAR(BarFill(root), 0.4f, 0.01f);
        EXPECT_TRUE(BarShown(root));
        EXPECT_EQ(CountOf(kAxe), 0);
        if (byClock)
            SetClockPause(false);
        else
            root->isSelfPause = false;
        Run(6 - kSlack);
        EXPECT_EQ(CountOf(kAxe), 0);
        EXPECT_NEAR(BarFill(root), 1.0f, 0.03f);
        Run(2 * kSlack);
        EXPECT_EQ(CountOf(kAxe), 1);
        EXPECT_EQ(CountOf(kWood), 0);  // the combined cards are gone
        for (emberdeck::Card* axe : CardsOf(kAxe))
            CardLifeLogic::Ins->DestroyACardSelf(axe);
        Run(1);
    }
}

// During the tutorial the bar and the plain wait run four times faster; the
// market's wait on its stacked cards does not.
TEST_F(TimedActionsTest, TutorialSpeedsUpBarsAndPlainWaitsOnly) {
    TutorialMgr::Ins->isShowing = true;
    emberdeck::Card* root = Stack({kWood, kStone});
    emberdeck::Card* waiter = Stack({kPlank, kPlank}, {2, 0, 0});
    bool plainDone = false, stackedDone = false;
    ember::RoutineHandle plain =
        engine->routines.Start(waiter, CardTimedActions::WaitTimeCor(waiter, 10));
    engine->routines.Start(
        waiter, CardTimedActions::WaitTimeCor222(waiter, 10, [&] { stackedDone = true; }));
    Run(2.5f - kSlack);
    EXPECT_EQ(CountOf(kAxe), 0);
    EXPECT_TRUE(engine->routines.IsRunning(plain));
    Run(2 * kSlack);
    EXPECT_EQ(CountOf(kAxe), 1);
    plainDone = !engine->routines.IsRunning(plain);
    EXPECT_TRUE(plainDone);
    EXPECT_FALSE(stackedDone);
    Run(7.5f - 2 * kSlack);
    EXPECT_FALSE(stackedDone);
    Run(2 * kSlack);
    EXPECT_TRUE(stackedDone);
    (void)root;
}

TEST_F(TimedActionsTest, ZeroSecondTimerCompletesInItsFirstStep) {
    emberdeck::Card* card = Stack({kPlank});
    int calls = 0;
    CardTimedActions::ShowTimeProgress(*card, 0, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(BarShown(card));
    EXPECT_FALSE(engine->routines.IsRunning(card->timerProgressCor));
}

// The market's wait ends without its call when the last stacked card leaves.
TEST_F(TimedActionsTest, StackedWaitEndsWhenTheStackEmpties) {
    emberdeck::Card* base = Stack({kPlank, kAxe});
    bool called = false;
    ember::RoutineHandle h = engine->routines.Start(
        base, CardTimedActions::WaitTimeCor222(base, 5, [&] { called = true; }));
    Run(2);
    CardLifeLogic::Ins->DestroyACardSelf(base->childCardsList.front().Get());
    Run(kStep * 2);
    EXPECT_FALSE(engine->routines.IsRunning(h));
    Run(5);
    EXPECT_FALSE(called);
}

// Stopping a stack ends its work where it stands: nothing more is made, the bar
// hides, the root is idle; what was made before stays.
TEST_F(TimedActionsTest, StoppedWorkMakesNothingMore) {
    emberdeck::Card* root = Stack({kWood, kWood, kPerson});
    ASSERT_EQ(root->doingAction, CardAction::ManHighMade);
    Run(15);
    EXPECT_EQ(CountOf(kPlank), 1);
    CardTimedActions::StopRootAction(root);
    EXPECT_EQ(root->doingAction, CardAction::Idle);
    EXPECT_TRUE(root->isTimerBreak);
    EXPECT_FALSE(BarShown(root));
    EXPECT_FALSE(engine->routines.IsRunning(root->manMadeOutNewCardCor));
    Run(40);
    EXPECT_EQ(CountOf(kPlank), 1);
    EXPECT_EQ(CountOf(kWood), 2);  // nothing was consumed
}

// What a change of the stack does to its running work.
TEST_F(TimedActionsTest, ChangesOfTheStack) {
    // A card taken out with the stop flag (eaten, sold, killed) stops the work, and
    // the rest is not matched again even though one wood and a person would match.
    emberdeck::Card* root = Stack({kWood, kWood, kPerson});
    ASSERT_EQ(root->doingAction, CardAction::ManHighMade);
    Run(5);
    CardLifeLogic::Ins->BreakACardFromGroup(root->childCardsList[0].Get(), true, true, nullptr);
    EXPECT_EQ(root->doingAction, CardAction::Idle);
    Run(40);
    EXPECT_EQ(CountOf(kPlank), 0);
    CardLogic::ClearGroupCards(root, true);

    // Cards taken off and put elsewhere stop the stack they came from.
    emberdeck::Card* working = Stack({kWood, kWood, kPerson}, {2, 0, 0});
    ASSERT_EQ(working->doingAction, CardAction::ManHighMade);
    Run(5);
    working->isSelfPause = true;
    CardDrag::StopClickDownRootAction(working);
    EXPECT_EQ(working->doingAction, CardAction::Idle);
    EXPECT_FALSE(working->isSelfPause);
    EXPECT_FALSE(BarShown(working));
    Run(20);
    EXPECT_EQ(CountOf(kPlank), 0);
}

}  // namespace
}  // namespace emberdeck::test
