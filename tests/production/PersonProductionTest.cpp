// Work by persons: productions that use up their cards, explorations without
// end, a house with a baby, and gatherings that remember what is left.
#include "ProductionFixture.h"
#include "game/rules/production/CardTimedActions.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/CardLogic.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck::test {
namespace {

constexpr int kBaby = 1, kPerson = 1000, kBerry = 2000, kHerb = 2001, kHouse = 3002;
constexpr int kWood = 4000, kRock = 4002, kDongQingMu = 5001, kMuGun = 5010, kForest = 6000;

class PersonProductionTest : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        Cards({Card(kBaby), Card(kPerson, 1, 5), Card(1001, 1, 5), Card(kBerry), Card(kHerb),
               Card(kHouse), Card(kWood), Card(kRock), Card(kDongQingMu), Card(kMuGun),
               Card(kForest)});
        auto high = [](int id, int persons, const char* borrow, const char* pool, int amount) {
            return Row({{"ID", std::to_string(id)},
                        {"NeedPerson", std::to_string(persons)},
                        {"BorrowList", borrow},
                        {"OutCardPool", pool},
                        {"OutAmount", std::to_string(amount)},
                        {"OutSpaceTime", "10"}});
        };
        Rows(CfgTables::ManHighMade,
             {high(1, 2, "3002x1", "2000%1", 2), high(2, 1, "5001x1", "5010%1", 3),
              high(3, 1, "6000x1", "2001%1", 999), high(4, 1, "4000x1", "9999%1", 3),
              high(5, 2, "4000x1", "2001%0", 3)});
        Rows(CfgTables::ManLowMade, {Row({{"ID", "1"},
                                          {"NeedPerson", "1"},
                                          {"Borrow", "4002"},
                                          {"OutCardPool", "2000%1"},
                                          {"OutAmount", "2"},
                                          {"OutSpaceTime", "10"}})});
        cfg.WriteLanguage("English", CfgTables::Task,
                          Array({TaskRow(kMuGunTask, int(TaskType::MadeMuGun)),
                                 TaskRow(kExploreTask, int(TaskType::ExplorePlace), kForest)}));
        cfg.WriteLanguage(
            "English", CfgTables::Achieve,
            Array({AchieveRow(kExploreAchieve, int(AchieveType::OnlineExplore), kForest, "1;2;3"),
                   AchieveRow(kPileAchieve, int(AchieveType::ManLowMade), kRock, "1;2;3")}));
        Start();
    }

    static int Best(int achieveId) {
        return LocalDataMgr::Ins->achieveData.GetAchieveMaxFinishAmount(achieveId);
    }

    // Expect one more card of id at the end of each period of 10 s since the start,
    // with a little slack for the frames between one period and the next.
    void ExpectOutputs(int id, int periods, int first = 1) {
        for (int k = first; k <= periods; ++k) {
            Run(10 * k - 0.1f - Now());
            EXPECT_EQ(CountOf(id), k - 1) << "before period " << k;
            Run(10 * k + 0.25f - Now());
            EXPECT_EQ(CountOf(id), k) << "after period " << k;
        }
    }

    static bool Lone(const emberdeck::Card* c) { return CardLogic::IsSingleCard(c); }

    static constexpr int kMuGunTask = 1, kExploreTask = 2;
    static constexpr int kExploreAchieve = 300, kPileAchieve = 400;
};

TEST_F(PersonProductionTest, FiniteWorkMakesEachCardThenUsesTheStack) {
    emberdeck::Card* root = Stack({kDongQingMu, kPerson});
    ASSERT_EQ(root->doingAction, CardAction::ManHighMade);
    ExpectOutputs(kMuGun, 3);
    EXPECT_EQ(Smokes(), 1);  // with the last output only
    EXPECT_TRUE(TaskMgr::IsFinished(kMuGunTask));
    Run(0.2f);
    EXPECT_EQ(CountOf(kDongQingMu), 0);
    ASSERT_EQ(CountOf(kPerson), 1);
    EXPECT_TRUE(Lone(CardsOf(kPerson)[0]));
    EXPECT_EQ(CardsOf(kPerson)[0]->doingAction, CardAction::Idle);
    Run(30);
    EXPECT_EQ(CountOf(kMuGun), 3);
}

TEST_F(PersonProductionTest, TwoPersonsOnAHouseRaiseAFamilyEachPeriod) {
    Stack({kHouse, kPerson, kPerson});
    Run(20.3f);
    ASSERT_EQ(CountOf(kHouse), 2);  // the old house used up, two new ones
    ASSERT_EQ(CountOf(kBaby), 2);
    for (emberdeck::Card* baby : CardsOf(kBaby)) {
        ASSERT_TRUE(baby->groupCard);
        EXPECT_EQ(baby->groupCard->Id(), kHouse);
    }
    EXPECT_EQ(CountOf(kBerry), 0);  // the drawn card is not made
    EXPECT_EQ(CountOf(kPerson), 2);
    for (emberdeck::Card* p : CardsOf(kPerson))
        EXPECT_TRUE(Lone(p));
}

TEST_F(PersonProductionTest, ExplorationRunsUntilTheStackIsChanged) {
    emberdeck::Card* root = Stack({kForest, kPerson});
    // Told at the start: one place explored at once.
    EXPECT_TRUE(TaskMgr::IsFinished(kExploreTask));
    EXPECT_EQ(Best(kExploreAchieve), 1);
    ExpectOutputs(kHerb, 3);
    // Carried elsewhere, the stack works on, and its outputs come out where it is.
    root->SetPosition({-3, 0, 0});
    ExpectOutputs(kHerb, 4, 4);
    Run(0.5f);  // its flight
    int madeThere = 0;
    for (emberdeck::Card* herb : CardsOf(kHerb)) {
        if (herb->Position().x < -1.5f) {  // the slots around the first place end at -1.3
            ++madeThere;
            // A slot to its right (touching cards push each other apart a little).
            EXPECT_NEAR(herb->Position().x, -3 + 1.3f, 0.15f);
        }
    }
    EXPECT_EQ(madeThere, 1);
    CardTimedActions::StopRootAction(root);
    Run(30);
    EXPECT_EQ(CountOf(kHerb), 4);
    EXPECT_EQ(CountOf(kForest), 1);  // nothing is used up
    EXPECT_EQ(Best(kExploreAchieve), 1);
}

TEST_F(PersonProductionTest, GatheringHarvestsEachPileCardInTurn) {
    emberdeck::Card* root = Stack({kRock, kRock, kRock, kPerson}, {0.5f, -0.5f, 0});
    ASSERT_EQ(root->doingAction, CardAction::ManLowMade);
    ExpectOutputs(kBerry, 2);
    EXPECT_EQ(CountOf(kRock), 2);      // the top card used up after its second harvest
    EXPECT_EQ(Best(kPileAchieve), 1);  // one pile card used up
    ExpectOutputs(kBerry, 6, 3);
    EXPECT_EQ(CountOf(kRock), 0);
    EXPECT_EQ(Smokes(), 3);  // one per used-up pile card
    ASSERT_EQ(CountOf(kPerson), 1);
    emberdeck::Card* person = CardsOf(kPerson)[0];
    EXPECT_TRUE(Lone(person));
    EXPECT_EQ(person->doingAction, CardAction::Idle);
    EXPECT_NEAR(person->Position().x, 0.5f, 0.05f);  // where the root lay
    Run(20);
    EXPECT_EQ(CountOf(kBerry), 6);
}

TEST_F(PersonProductionTest, StoppedGatheringRestartsFromTheRememberedCounts) {
    emberdeck::Card* root = Stack({kRock, kRock, kRock, kPerson});
    Run(30.3f);
    ASSERT_EQ(CountOf(kBerry), 3);
    CardTimedActions::StopRootAction(root);
    ASSERT_EQ(root->childCardsList.size(), 2u);
    emberdeck::Card* middle = root->childCardsList[0].Get();
    ASSERT_EQ(middle->doneActionList.size(), 1u);
    EXPECT_EQ(middle->doneActionList[0].remainAmount, 1);
    EXPECT_TRUE(root->doneActionList.empty());  // its turn had not come

    CardLogic::DoCardStackAction(*root, root);  // the player touches the stack again
    ASSERT_EQ(root->doingAction, CardAction::ManLowMade);
    Run(10.2f);
    EXPECT_EQ(CountOf(kBerry), 4);
    EXPECT_EQ(CountOf(kRock), 1);  // the middle card gave its last harvest
    Run(10);
    EXPECT_EQ(CountOf(kBerry), 5);
    ASSERT_EQ(root->doneActionList.size(), 1u);
    EXPECT_EQ(root->doneActionList[0].remainAmount, 1);
    Run(10.3f);
    EXPECT_EQ(CountOf(kBerry), 6);
    EXPECT_EQ(CountOf(kRock), 0);
}

// A pile card restored from a save carries its remaining harvests.
TEST_F(PersonProductionTest, RestoredPileCardKeepsItsRemainingHarvests) {
    CardData rock;
    rock.id = kRock;
    rock.diePersonId = kPerson;
    rock.lowMadeCfgId = 1;
    rock.lowRemainAmount = 1;
    CardData person = rock;
    person.id = kPerson;
    person.blood = 5;
    person.lowMadeCfgId = -1;
    emberdeck::Card* root = CardLifeLogic::Ins->CreateCardGroupByData({rock, person}, true);
    ASSERT_EQ(root->doingAction, CardAction::ManLowMade);
    Run(10.2f);
    EXPECT_EQ(CountOf(kBerry), 1);
    EXPECT_EQ(CountOf(kRock), 0);
    Run(20);
    EXPECT_EQ(CountOf(kBerry), 1);
}

// Bad rows: the work makes nothing, ends cleanly and uses up nothing.
TEST_F(PersonProductionTest, ARowThatCannotMakeItsCardEndsCleanly) {
    struct Case {
        std::vector<int> stack;
        const char* logged;
    } cases[] = {
        {{kWood, kPerson}, "9999"},                                   // a card the table lacks
        {{kWood, kPerson, kPerson}, "RandomCardFromSeedList Error"},  // a pool of no weight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        ember::Log::Clear();
        const int before = static_cast<int>(CardLifeLogic::Ins->cardsList.size());
        emberdeck::Card* root = Stack(c.stack);
        ASSERT_EQ(root->doingAction, CardAction::ManHighMade);
        Run(10.2f);
        EXPECT_TRUE(ember::Log::Contains(c.logged));
        EXPECT_EQ(CountOf(0), 0);  // no dead person card
        EXPECT_EQ(root->doingAction, CardAction::Idle);
        EXPECT_FALSE(BarShown(root));
        EXPECT_EQ(static_cast<int>(CardLifeLogic::Ins->cardsList.size()),
                  before + int(c.stack.size()));
        Run(40);
        EXPECT_EQ(static_cast<int>(CardLifeLogic::Ins->cardsList.size()),
                  before + int(c.stack.size()));
        CardLogic::ClearGroupCards(root, true);
    }
}

}  // namespace
}  // namespace emberdeck::test
