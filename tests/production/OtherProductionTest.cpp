// Production without persons: makers, combining, animals and their house, the
// market and the treasure chest.
#include <algorithm>
#include <cmath>

#include "ProductionFixture.h"
#include "game/kit/Button.h"
#include "game/rules/production/CardAnimalLoops.h"
#include "game/rules/production/CardMarketAndChest.h"
#include "game/rules/production/CardTimedActions.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/OutlineRule.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/platform/GameSdkPanel.h"

namespace emberdeck::test {
namespace {

// Each test lays stacks on the table, root card first, runs game time past the wait of a table row
// and counts the cards, gold and smoke that result. SetUp replaces the tables with a few small
// rows, so the expected numbers can be worked out from this file alone. Due times are checked from
// both sides, a little before and a little after, with kSlack as the margin. Tests with repeated
// work aim at absolute times by subtracting Now(), so the margins of one round do not add up in
// the next.
constexpr int kChest = 12, kPerson = 1000, kGrape = 2000, kEgg = 2002, kKiln = 3001;
constexpr int kIdleMaker = 3005, kAnimalHouse = 3011, kMarket = 3012, kClay = 4000, kSand = 4001;
constexpr int kSoil = 4003, kKey = 4005, kBrick = 5010, kVine = 5012, kHen = 7000, kDuck = 7001;
constexpr int kMissing = 9999;  // named by the rows below, absent from the card table

class OtherProductionTest : public ProductionTest {
protected:
    // The tables are all written before Start, and the rows refer to cards by the ids above, so a
    // new row needs its cards in the Cards list too unless the gap is intended.
    void SetUp() override {
        ProductionTest::SetUp();
        // The second number of clay, sand and brick (3, 4 and 5) is the price that the market test
        // expects to be doubled.
        Cards({Card(kChest), Card(kPerson, 1, 5), Card(kGrape), Card(kEgg), Card(kKiln),
               Card(kIdleMaker), Card(kAnimalHouse), Card(kMarket, -1), Card(kClay, 3),
               Card(kSand, 4), Card(kSoil), Card(kKey), Card(kBrick, 5), Card(kVine),
               Card(kHen, 1, 3), Card(kDuck, 1, 3)});
        // Builds one maker row with a wait of 10 s. Materials are written as card id, x, count:
        // "4000x2" asks for two clay.
        auto maker = [](int id, int makerId, const char* mats, int out, int amount) {
            return Row({{"ID", std::to_string(id)},
                        {"Maker", std::to_string(makerId)},
                        {"MatList", mats},
                        {"OutCard", std::to_string(out)},
                        {"OutAmount", std::to_string(amount)},
                        {"WaitTime", "10"}});
        };
        // The kiln has two rows, so its materials decide: two clay make two bricks, two sand lead
        // to the missing card. The amount 999 in the second row marks work that yields nothing.
        Rows(CfgTables::NotManMade,
             {maker(1, kKiln, "4000x2", kBrick, 2), maker(2, kIdleMaker, "4001x1", kBrick, 999),
              maker(3, kSoil, "2000x1", kVine, 1), maker(4, kKiln, "4001x2", kMissing, 1)});
        // The first row lists the person as a material like the others; the second leads to the
        // missing card.
        Rows(CfgTables::CombineNew, {Row({{"ID", "1"},
                                          {"IdList", "1000x1+4000x1+4001x1"},
                                          {"NewID", "5010"},
                                          {"WaitTime", "5"}}),
                                     Row({{"ID", "2"},
                                          {"IdList", "4000x1+4005x1"},
                                          {"NewID", "9999"},
                                          {"WaitTime", "5"}})});
        // The hen's row gives an egg every 30 s; the duck's names the missing card.
        Rows(CfgTables::AutoMade,
             {Row({{"ID", "1"}, {"Maker", "7000"}, {"Out", "2002"}, {"SpaceTime", "30"}}),
              Row({{"ID", "2"}, {"Maker", "7001"}, {"Out", "9999"}, {"SpaceTime", "30"}})});
        Rows(CfgTables::CombineDestroyNew,
             {Row({{"ID", "1"}, {"CardList", "12,4005"}, {"NewCard", "5010%1"}})});
        cfg.WriteLanguage("English", CfgTables::Task,
                          Array({TaskRow(kPlantTask, int(TaskType::PlantGrapeOnSoil)),
                                 TaskRow(kMarketTask, int(TaskType::BlackMarketSell)),
                                 TaskRow(kChestTask, int(TaskType::OpenBaoXiang))}));
        cfg.WriteLanguage(
            "English", CfgTables::Achieve,
            Array({AchieveRow(kChestAchieve, int(AchieveType::OpenBaoXiang), 0, "1;2;3")}));
        Start();
    }

    int Gold() const { return GameDataMgr::Ins->goldAmount; }

    static constexpr int kPlantTask = 1, kMarketTask = 2, kChestTask = 3, kChestAchieve = 300;
};

TEST_F(OtherProductionTest, MakerWorksItsMaterialsAndStays) {
    emberdeck::Card* kiln = Stack({kKiln, kClay, kClay});
    ASSERT_EQ(kiln->doingAction, CardAction::NotManMade);
    Run(10 - kSlack);
    EXPECT_EQ(CountOf(kBrick), 0);
    // Moves from kSlack before the 10 s mark to kSlack after it.
    Run(2 * kSlack);
    EXPECT_EQ(CountOf(kBrick), 2);
    // One puff for the finished job, although it made two cards.
    EXPECT_EQ(Smokes(), 1);
    EXPECT_EQ(CountOf(kClay), 0);
    // The clay is used up and the bricks are not stacked on the kiln, so it stands alone and has
    // nothing to start again with.
    EXPECT_TRUE(CardLogic::IsSingleCard(kiln));
    EXPECT_EQ(kiln->doingAction, CardAction::Idle);
}

TEST_F(OtherProductionTest, MakerRowOf999KeepsTheStackBusyAndMakesNothing) {
    emberdeck::Card* maker = Stack({kIdleMaker, kSand});
    // Long enough for six waits of 10 s, so a row that finished even once would show.
    Run(60);
    EXPECT_EQ(maker->doingAction, CardAction::NotManMade);
    EXPECT_EQ(CountOf(kBrick), 0);
    EXPECT_EQ(CountOf(kSand), 1);
}

TEST_F(OtherProductionTest, PlantingAGrapeOnSoilIsToldAtTheStart) {
    Stack({kSoil, kGrape});
    // No time has run yet, so the task can only have been told when the work began, not when the
    // vine appears.
    EXPECT_TRUE(TaskMgr::IsFinished(kPlantTask));
    Run(10.2f);
    EXPECT_EQ(CountOf(kVine), 1);
    EXPECT_EQ(CountOf(kSoil), 1);
}

TEST_F(OtherProductionTest, CombiningUsesUpTheWholeStackPersonsToo) {
    emberdeck::Card* root = Stack({kPerson, kClay, kSand});
    ASSERT_EQ(root->doingAction, CardAction::CombineNew);
    Run(5.2f);
    EXPECT_EQ(CountOf(kBrick), 1);
    EXPECT_EQ(CountOf(kPerson), 0);
    EXPECT_EQ(CountOf(kClay) + CountOf(kSand), 0);
    EXPECT_EQ(Smokes(), 1);
}

// Rows that name a card the card table lacks: logged, nothing made, the work ends
// and uses up nothing.
TEST_F(OtherProductionTest, RowsThatCannotMakeTheirCardEndCleanly) {
    emberdeck::Card* kiln = Stack({kKiln, kSand, kSand});
    // The three stacks lie apart so that they stay separate and work side by side.
    emberdeck::Card* combined = Stack({kClay, kKey}, {2, 0, 0});
    emberdeck::Card* duck = Stack({kDuck}, {-2, 0, 0});
    // All three begin as usual; the missing card matters only once the wait is over.
    ASSERT_EQ(kiln->doingAction, CardAction::NotManMade);
    ASSERT_EQ(combined->doingAction, CardAction::CombineNew);
    ASSERT_TRUE(duck->isLoopAnimalAutoMade);
    // Covers the longest of the three waits: 5 s to combine, 10 s for the kiln and 30 s for the
    // duck.
    Run(31);
    EXPECT_TRUE(ember::Log::Contains("9999"));
    EXPECT_EQ(CountOf(kMissing), 0);
    // The two sand are still on the kiln and still match its row, yet the work must not start
    // over.
    EXPECT_EQ(kiln->doingAction, CardAction::Idle);
    EXPECT_EQ(combined->doingAction, CardAction::Idle);
    EXPECT_FALSE(duck->isLoopAnimalAutoMade);
    EXPECT_EQ(CountOf(kSand), 2);
    EXPECT_EQ(CountOf(kClay), 1);
    EXPECT_EQ(CountOf(kKey), 1);
    EXPECT_EQ(Smokes(), 0);
}

TEST_F(OtherProductionTest, AnimalsProduceOnTheirOwnFreeOrPenned) {
    Stack({kHen}, {-2, 0, 0});
    Stack({kAnimalHouse, kHen}, {2, 0, 0});
    // Two hens lay per round, one free and one penned, so the egg count reads 0 then 2 around 30
    // s, and 2 then 4 around 60 s.
    for (int k = 1; k <= 2; ++k) {
        Run(30 * k - kSlack - Now());
        EXPECT_EQ(CountOf(kEgg), 2 * (k - 1));
        Run(30 * k + 3 * kSlack - Now());
        EXPECT_EQ(CountOf(kEgg), 2 * k);
    }
}

// A free animal hops every 3 s to a slot around it; the hop takes 2 s and the next
// wait has already begun, so hops start 3 s apart. A penned animal stays put.
TEST_F(OtherProductionTest, FreeAnimalsHopPennedOnesDoNot) {
    emberdeck::Card* hen = Stack({kHen});
    emberdeck::Card* house = Stack({kAnimalHouse, kHen}, {2.5f, 0, 0});
    emberdeck::Card* penned = house->childCardsList[0].Get();
    EXPECT_FALSE(penned->isAnimalLoopJump);
    Run(3 - kSlack);
    EXPECT_FALSE(hen->animalJumpSeq.IsActive());
    int frames = 0;
    // Steps one frame at a time to catch the hop as it starts, since the path below is timed from
    // there. The limit of 30 frames turns a hop that never comes into a failed check instead of an
    // endless loop.
    while (!hen->animalJumpSeq.IsActive() && frames++ < 30)
        Run(kStep);
    EXPECT_NEAR(Now(), 3, kSlack);
    // Eased as a whole with InOutBack: a quarter into the hop it has not left yet,
    // three quarters in it is already over its slot; it is lifted towards the
    // viewer on the way.
    const ember::Vec3 from = hen->Position();
    std::vector<ember::Vec3> path;
    // One point is stored per step, so an index into path is a time counted in steps.
    for (float t = 0; t < 2.1f; t += kStep) {  // the hop lasts 2.02 s
        Run(kStep);
        path.push_back(hen->Position());
    }
    const ember::Vec3 p = hen->Position();
    // Projects a point onto the line from start to landing, ignoring z: 0 is the start, 0.5
    // halfway, 1 the landing slot. The easing swings past both ends, so values below 0 or above 1
    // are normal and the checks below are one-sided. Start and landing must differ in x or y, or
    // this divides by zero.
    auto along = [&](const ember::Vec3& q) {
        return ((q.x - from.x) * (p.x - from.x) + (q.y - from.y) * (p.y - from.y)) /
               ((p.x - from.x) * (p.x - from.x) + (p.y - from.y) * (p.y - from.y));
    };
    EXPECT_LT(along(path[30]), 0.05f);
    EXPECT_GT(along(path[90]), 0.95f);
    // Towards the viewer is negative z, so the top of the hop is the smallest z on the path.
    float lowestZ = 0;
    for (const ember::Vec3& q : path)
        lowestZ = std::min(lowestZ, q.z);
    EXPECT_NEAR(lowestZ, -hen->highY, 0.01f);
    // On a slot beside it, never straight above or below.
    EXPECT_NEAR(std::abs(p.x - from.x), 1.3f, 0.01f);
    // The slot is level with the start or one row of 1.2 up or down; with 1.3 to either side, that
    // allows six slots.
    EXPECT_TRUE(std::abs(p.y - from.y) < 0.01f || std::abs(std::abs(p.y - from.y) - 1.2f) < 0.01f);
    EXPECT_FALSE(hen->animalJumpSeq.IsActive());
    // About 2.1 s have passed since the hop began, so this ends near 2.9 s less kSlack, still
    // before the next one; the 3 * kSlack that follow carry it past 3 s.
    Run(1 - kSlack - 0.2f);
    EXPECT_FALSE(hen->animalJumpSeq.IsActive());
    Run(3 * kSlack);
    EXPECT_TRUE(hen->animalJumpSeq.IsActive());  // the next hop, 3 s after the first

    // The second hop has just begun, so this cuts it short: the hen must stay where it is, and in
    // the next 10 s, time for three more waits, no new hop may start.
    CardAnimalLoops::StopAnimalJump(*hen);
    EXPECT_FALSE(hen->animalJumpSeq.IsActive());
    const ember::Vec3 stopped = hen->Position();
    Run(10);
    EXPECT_NEAR(hen->Position().x, stopped.x, 1e-4f);
    EXPECT_NEAR(penned->Position().x, 2.5f, 0.01f);
}

TEST_F(OtherProductionTest, AnimalHouseTakesFiveAnimals) {
    // Tries both sides of the limit: a house holding 4 accepts one more hen, a house holding 5
    // refuses it.
    for (int held : {4, 5}) {
        SCOPED_TRACE(held);
        std::vector<int> ids{kAnimalHouse};
        for (int i = 0; i < held; ++i)
            ids.push_back(kHen);
        emberdeck::Card* house = Stack(ids, {2, 0, 0});
        emberdeck::Card* hen = Stack({kHen}, {-2, 0, 0});
        EXPECT_EQ(OutlineRule(hen).Passes(house), held < 5);
        // Clears the house with its animals, then the lone hen, so the second round starts on an
        // empty table.
        CardLogic::ClearGroupCards(house, true);
        CardLifeLogic::Ins->DestroyACardSelf(hen);
    }
}

TEST_F(OtherProductionTest, MarketSellsBottomCardFirstForTwiceItsPrice) {
    const int gold0 = Gold();
    emberdeck::Card* market = Stack({kMarket, kClay, kSand, kBrick});
    // In stack order from the card next to the market: clay, sand, brick. The sales bring 6, 8 and
    // 10 gold, 24 in all.
    const int prices[] = {3, 4, 5};
    int expected = gold0;
    for (int k = 1; k <= 3; ++k) {
        Run(5 * k - kSlack - Now());
        EXPECT_EQ(Gold(), expected) << "before sale " << k;
        // The first sale already finishes the task, so it is open only before sale 1.
        EXPECT_EQ(TaskMgr::IsFinished(kMarketTask), k > 1) << "before sale " << k;
        Run(5 * k + 2 * kSlack - Now());
        expected += 2 * prices[k - 1];
        EXPECT_EQ(Gold(), expected) << "after sale " << k;
    }
    EXPECT_TRUE(market->childCardsList.empty());
    EXPECT_FALSE(BarShown(market));
    // Four more sale intervals with nothing left to sell must not change the gold.
    Run(20);
    EXPECT_EQ(Gold(), expected);
}

TEST_F(OtherProductionTest, MarketEmptiedBeforeTheSaleSellsNothing) {
    const int gold0 = Gold();
    emberdeck::Card* market = Stack({kMarket, kBrick});
    // Stops inside the first interval of 5 s, so the brick is taken off before its sale is due;
    // the 10 s below run well past that moment.
    Run(3);
    emberdeck::Card* brick = market->childCardsList[0].Get();
    brick->CutToGroupCard();  // the player takes it off
    Run(10);
    EXPECT_EQ(Gold(), gold0);
    EXPECT_EQ(CountOf(kBrick), 1);
    EXPECT_FALSE(BarShown(market));
    // Stopping the market's stack leaves its sale loop running.
    CardTimedActions::StopRootAction(market);
    // The sale loop is held by its own handle on the card, apart from the action that the stack is
    // doing.
    EXPECT_TRUE(engine->routines.IsRunning(market->marketSellCor));
}

TEST_F(OtherProductionTest, ChestOpensOnlyThroughTheGate) {
    emberdeck::Card* chest = Stack({kChest});
    auto& gate = *GameSdkPanel::Ins;
    // The click only opens the gate; the chest stays shut until the gate reports success.
    CardMarketAndChest::OnClickBaoXiangKeyBtn(
        *chest);  // the player closes the gate: nothing happens
    ASSERT_TRUE(gate.IsShowing());
    EXPECT_EQ(gate.adType, ADType::BaoXiangKey);
    gate.closeBtn->Click();
    Run(1);
    EXPECT_FALSE(gate.IsShowing());
    EXPECT_EQ(CountOf(kChest), 1);
    EXPECT_EQ(CountOf(kBrick), 0);

    CardMarketAndChest::OnClickBaoXiangKeyBtn(*chest);
    // Copied before the click so the test can still call it after the gate has closed.
    auto granted = gate.successCall;  // kept to answer twice
    gate.adBtn->Click();              // the advert was watched (the host is off: at once)
    Run(0.1f);
    EXPECT_EQ(CountOf(kChest), 0);
    EXPECT_EQ(CountOf(kBrick), 1);
    EXPECT_TRUE(TaskMgr::IsFinished(kChestTask));
    // A single opening counts once, and the repeated answer below must not raise it.
    EXPECT_EQ(LocalDataMgr::Ins->achieveData.GetAchieveMaxFinishAmount(kChestAchieve), 1);
    EXPECT_EQ(Smokes(), 1);
    // The chest is already gone from the table, so the callback has to cope with that and give no
    // second brick.
    granted();  // a late second answer finds no chest
    EXPECT_EQ(CountOf(kBrick), 1);
    EXPECT_EQ(LocalDataMgr::Ins->achieveData.GetAchieveMaxFinishAmount(kChestAchieve), 1);
}

}  // namespace
}  // namespace emberdeck::test
