// The year's end runs in the rules: with no screen answering (a game without a
// HUD) the announcement's wait, the meal, the selling phase and the new-year
// notice's wait pass unseen, and the years still turn.
#include "EconomyFixture.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/MealScreen.h"
#include "game/rules/economy/YearEnd.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/economy/YearScreen.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"

namespace emberdeck::test {
namespace {

constexpr int kPerson = 1001;  // eats 2
constexpr int kBread = 2001;   // 3 food
constexpr int kRock = 4001;

class YearEndWithoutHud : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Cards({{kPerson, 0, 0, 2}, {kBread, 1, 3}, {kRock, 1}});
        Start();
        // The HUD stops answering: the rules are on their own.
        YearScreen::Ins = nullptr;
        MealScreen::Ins = nullptr;
    }
    using Step = YearEnd::Step;
    Step Now() const { return YearEnd::Ins->CurrentStep(); }
};

TEST_F(YearEndWithoutHud, TheYearsTurnWithTheMealEatenWhereTheFoodLies) {
    Make(kPerson, {-2, 0, 0});
    ember::Ref<emberdeck::Card> bread(Make(kBread, {2, -1.5f, 0}));
    for (int year = 1; year <= 2; ++year) {
        SCOPED_TRACE(year);
        EndYear();
        Frames(2);
        EXPECT_EQ(Now(), Step::Announcing);
        EXPECT_TRUE(GameTimerMgr::Ins->isPause);
        Run(2.9f);
        EXPECT_EQ(Now(), Step::Announcing);  // the announcement's three seconds
        ASSERT_TRUE(RunUntil([&] { return Now() == Step::NewYear; }, 1));
        Run(1.9f);
        EXPECT_EQ(GameTimerMgr::Ins->spendDays, year);  // the notice's two seconds
        ASSERT_TRUE(RunUntil([&] { return Now() == Step::None; }, 0.3f));
        EXPECT_EQ(GameTimerMgr::Ins->spendDays, year + 1);
        EXPECT_FALSE(GameTimerMgr::Ins->isPause);
    }
    // Year 1 ate 2 of the bread, year 2 the last 1 and the person starved of the rest.
    EXPECT_FALSE(bread);
    EXPECT_EQ(GameDataMgr::Ins->personAmount, 0);
    EXPECT_EQ(CardsOf(0).size(), 1u);
}

TEST_F(YearEndWithoutHud, TheSellingPhaseEndsWhenTheTableIsDownToItsLimit) {
    std::vector<emberdeck::Card*> rocks;
    const int over = GameDataMgr::Ins->cardAmountLimit - GameDataMgr::Ins->cardsAmount + 1;
    for (int i = 0; i < over; ++i)
        rocks.push_back(Make(kRock, {-3.0f + 0.3f * float(i), 0.5f, 0}));
    ASSERT_EQ(GameDataMgr::Ins->cardsAmount, GameDataMgr::Ins->cardAmountLimit + 1);
    EndYear();
    Frames(2);
    Run(3.2f);  // no eater: the meal is over at once
    ASSERT_EQ(Now(), Step::Selling);
    EXPECT_TRUE(YearMeal::Ins->isSellingCards);
    Run(5);
    EXPECT_EQ(Now(), Step::Selling);  // it waits for the table to come down
    EXPECT_TRUE(GameTimerMgr::Ins->isPause);

    CardLifeLogic::Ins->DestroyACardSelf(rocks[0]);
    EXPECT_EQ(Now(), Step::NewYear);
    Run(2.2f);
    EXPECT_EQ(Now(), Step::None);
    EXPECT_FALSE(YearMeal::Ins->isSellingCards);
    EXPECT_EQ(GameTimerMgr::Ins->spendDays, 2);
}

}  // namespace
}  // namespace emberdeck::test
