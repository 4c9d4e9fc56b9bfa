// The year-end meal: who eats first and from which food, partial bites,
// starvation into dead person cards, and what follows: the game-over panel,
// the selling phase or the new year.
#include <algorithm>

#include "EconomyFixture.h"
#include "engine/ui/Text.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/Button.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/economy/EatFoodPanel.h"
#include "game/view/economy/GameOverPanel.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/economy/NewYearPanel.h"
#include "game/view/platform/StorePanel.h"
#include "game/view/start/GameMgr.h"

namespace emberdeck::test {
namespace {

constexpr int kElder = 1001;  // eats first
constexpr int kYoung = 1002;
constexpr int kBread = 2001;  // 3 food
constexpr int kBerry = 2002;  // 1 food, eaten before bread
constexpr int kRock = 4001;
constexpr int kTool = 4002;  // a stack root that works

class Feeding : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Cards({{kElder, 0, 0, 2, 5},
               {kYoung, 0, 0, 2, 1},
               {kBread, 1, 3, 0, 0},
               {kBerry, 1, 1, 0, 9},
               {kRock, 1},
               {kTool, 1}});
    }
    GameUIMgr& Ui() { return *GameUIMgr::Ins; }
    bool MealOpen() { return Ui().eatFoodPanel->root->ActiveSelf(); }
    // Ends the year and runs through the 3 s announcement into the meal.
    void ToMeal(const char* shot = nullptr) {
        EndYear();
        Frames(2);
        ASSERT_TRUE(MealOpen());
        EXPECT_TRUE(Ui().eatFoodPanel->uiObj->ActiveSelf());
        EXPECT_EQ(Ui().eatFoodPanel->yearsText->text, "End of year 1");
        const float shotAt = 0.5f;
        if (shot) {
            Run(shotAt);
            Shot(shot);
        }
        Run(shot ? 2.9f - shotAt : 2.9f);
        EXPECT_FALSE(StackSceneMgr::Ins->isEatingFood);  // still the announcement
        ASSERT_TRUE(RunUntil([&] { return StackSceneMgr::Ins->isEatingFood; }, 0.3f));
        EXPECT_TRUE(Ui().eatFoodPanel->showObj->ActiveSelf());
    }
    void ToMealEnd() {
        ASSERT_TRUE(RunUntil([&] { return !StackSceneMgr::Ins->isEatingFood; }, 20));
    }
};

TEST_F(Feeding, TwoEatersShareOneCardTheSecondStarvesWhereItStood) {
    Start();
    emberdeck::Card* young = Make(kYoung, {1.5f, 0, 0});
    emberdeck::Card* elder = Make(kElder, {-1.5f, 0, 0});
    emberdeck::Card* bread = Make(kBread, {3, -1.5f, 0});  // clear of the starting pack
    const ember::Vec3 breadHome = bread->Position();
    const ember::Vec3 youngPos = young->Position();
    ember::Ref<emberdeck::Card> youngRef(young), elderRef(elder), breadRef(bread);
    ASSERT_EQ(GameDataMgr::Ins->foodAmount, 3);
    ASSERT_EQ(GameDataMgr::Ins->needFoodAmount, 4);
    EXPECT_EQ(Ui().foodAmountText->text, "3/4");
    EXPECT_EQ(Ui().foodAmountText->color, GameUIMgr::kWarnColor);

    ToMeal("feeding_announcement");
    // The elder bites first and leaves 1: the card goes back where it lay, and the
    // food counter counts only what is left on it.
    Frames(4);
    Shot("feeding_bite");
    ASSERT_TRUE(RunUntil([&] { return breadRef && breadRef->provideFood == 1; }, 2));
    EXPECT_NEAR(breadRef->Position().x, breadHome.x, 1e-5f);
    EXPECT_NEAR(breadRef->Position().y, breadHome.y, 1e-5f);
    EXPECT_EQ(GameDataMgr::Ins->foodAmount, 1);
    EXPECT_EQ(Ui().foodAmountText->text, "1/4");
    EXPECT_TRUE(youngRef);
    ToMealEnd();

    EXPECT_FALSE(breadRef);  // the young one ate the rest
    EXPECT_TRUE(elderRef);
    EXPECT_FALSE(youngRef);  // and starved
    auto dead = CardsOf(0);
    ASSERT_EQ(dead.size(), 1u);
    EXPECT_EQ(dead[0]->diePersonId, kYoung);
    EXPECT_EQ(GameDataMgr::Ins->personAmount, 1);
    // The dead card came out where the eater stood and lies beside that place.
    Run(1);
    EXPECT_LT(ember::Vec3::Distance(dead[0]->Position(), youngPos), 2.0f);
    EXPECT_FALSE(MealOpen());
    EXPECT_TRUE(Ui().newYearPanel->root->ActiveSelf());
}

TEST_F(Feeding, EveryBiteFliesThenPausesBeforeTheNextOne) {
    Start();
    Make(kElder, {-3, 0, 0});  // needs 2: two berries, one bite each
    Make(kBerry, {1, -1, 0});
    Make(kBerry, {2.5f, -1, 0});
    ToMeal();
    std::vector<double> eaten;
    ASSERT_TRUE(RunUntil(
        [&] {
            while (static_cast<int>(eaten.size()) < 2 - CountOf(kBerry))
                eaten.push_back(engine->clock.Time());
            return eaten.size() == 2;
        },
        2));
    // A bite is the flight (0.1 s) and the pause after it (0.1 s).
    const float bite = 2 * Ui().eatFoodPanel->moveTime;
    EXPECT_NEAR(eaten[1] - eaten[0], bite, 2 * kStep);
}

TEST_F(Feeding, SingleFoodGoesFirstThenIdleStacksThenBusyStacksHighestPriorityFirst) {
    Start();
    Make(kElder, {-3, 0, 0});
    // Food on a stack whose root works, food on an idle stack, and single food.
    emberdeck::Card* busyRoot = Make(kTool, {2.5f, -1, 0});
    emberdeck::Card* idleRoot = Make(kRock, {0.5f, -1, 0});
    emberdeck::Card* busyFood = Make(kBread, {2.5f, -1, 0});
    emberdeck::Card* idleFood = Make(kBread, {0.5f, -1, 0});
    for (auto [root, food] : {std::pair{busyRoot, busyFood}, std::pair{idleRoot, idleFood}}) {
        food->groupCard = root;
        food->parentCard = root;
        root->childCardsList.push_back(food);
        CardLifeLogic::Ins->ResetGroupCards(root);
    }
    busyRoot->doingAction = CardAction::NotManMade;
    emberdeck::Card* bread = Make(kBread, {-1, 1, 0});
    emberdeck::Card* berry = Make(kBerry, {1, 1, 0});
    ember::Ref<emberdeck::Card> b(bread), y(berry), idle(idleFood), busy(busyFood);

    ToMeal();
    // The list order, last eaten first: bread then berry (higher priority) for
    // the single food.
    auto& panel = *Ui().eatFoodPanel;
    ASSERT_EQ(panel.singleFood.size(), 2u);
    EXPECT_EQ(panel.singleFood.back(), y);
    ASSERT_EQ(panel.idleStackFood.size(), 1u);
    ASSERT_EQ(panel.busyStackFood.size(), 1u);
    ToMealEnd();
    // The elder needs 2: the berry (1) and one of the bread's 3.
    EXPECT_FALSE(y);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->provideFood, 2);
    EXPECT_TRUE(idle);
    EXPECT_TRUE(busy);
    EXPECT_EQ(busyRoot->doingAction, CardAction::NotManMade);
}

TEST_F(Feeding, EatingFoodOnABusyStackStopsItsWork) {
    Start();
    Make(kElder, {-3, 0, 0});
    emberdeck::Card* root = Make(kTool, {1, -1, 0});
    emberdeck::Card* food = Make(kBerry, {1, -1, 0});
    emberdeck::Card* food2 = Make(kBerry, {1, -1, 0});
    for (emberdeck::Card* f : {food, food2}) {
        f->groupCard = root;
        f->parentCard = root->childCardsList.empty() ? root : root->childCardsList.back().Get();
        root->childCardsList.push_back(f);
    }
    CardLifeLogic::Ins->ResetGroupCards(root);
    root->doingAction = CardAction::NotManMade;
    ToMeal();
    ToMealEnd();
    EXPECT_EQ(CountOf(kBerry), 0);
    EXPECT_TRUE(root->childCardsList.empty());
    EXPECT_EQ(root->doingAction, CardAction::Idle);
    EXPECT_EQ(CountOf(0), 0);
}

TEST_F(Feeding, NoFoodAtAllStarvesEveryEaterAndEndsTheGame) {
    Start();
    Make(kElder, {-1, 0, 0});
    Make(kYoung, {1, 0, 0});
    Make(kRock, {0, -1, 0});
    ToMeal();
    ToMealEnd();
    EXPECT_EQ(CountOf(0), 2);
    EXPECT_EQ(GameDataMgr::Ins->personAmount, 0);
    auto& over = *Ui().gameOverPanel;
    ASSERT_TRUE(over.root->ActiveSelf());
    Shot("game_over");
    EXPECT_FALSE(MealOpen());
    EXPECT_EQ(over.contentText->text, "You lasted 1 years");
    EXPECT_EQ(over.costStoneText->text, "20");
    // Title and buttons say in words what they are, not only in pictures.
    auto word = [](const ember::Node* parent, const char* name) {
        auto* t = dynamic_cast<const ember::Text*>(parent->FindChild(name));
        return t ? t->text : std::string("<none>");
    };
    EXPECT_EQ(word(over.contentText->Parent(), "title"), "Game over");
    EXPECT_EQ(word(over.returnBtn, "word"), "Back");
    EXPECT_EQ(word(over.recoverAllBtn, "word"), "Revive");
}

TEST_F(Feeding, NoEaterEndsTheMealAtOnce) {
    Start();
    Make(kRock, {0, 0, 0});
    Make(kBread, {1, 0, 0});
    ToMeal();
    Frames(2);
    EXPECT_FALSE(StackSceneMgr::Ins->isEatingFood);
    EXPECT_EQ(CountOf(kBread), 1);
    // Nobody lives on this table: the game is over.
    EXPECT_TRUE(Ui().gameOverPanel->root->ActiveSelf());
}

TEST_F(Feeding, RecoverAllCostsTwentyStonesAndLeadsOnToTheCardLimitCheck) {
    Start();
    Make(kElder, {0, 0, 0});
    ToMeal();
    ToMealEnd();
    auto& over = *Ui().gameOverPanel;
    ASSERT_TRUE(over.root->ActiveSelf());

    LocalDataMgr::Ins->AddMagicStoneAmount(19);
    over.recoverAllBtn->Click();
    EXPECT_TRUE(over.root->ActiveSelf());  // too few: nothing is taken
    EXPECT_EQ(LocalDataMgr::Ins->GetMagicStoneAmount(), 19);
    EXPECT_TRUE(StorePanel::Ins->IsShowing());
    StorePanel::Ins->Hide();
    EXPECT_EQ(CountOf(kElder), 0);
    EXPECT_EQ(CountOf(SpecialCardId::DiePerson), 1);

    LocalDataMgr::Ins->AddMagicStoneAmount(6);
    EXPECT_EQ(over.stoneAmountText->text, "25");
    over.recoverAllBtn->Click();
    EXPECT_FALSE(over.root->ActiveSelf());
    EXPECT_EQ(LocalDataMgr::Ins->GetMagicStoneAmount(), 5);
    // The elder who starved is back and the dead card is gone.
    EXPECT_EQ(CountOf(kElder), 1);
    EXPECT_EQ(CountOf(SpecialCardId::DiePerson), 0);
    EXPECT_TRUE(Ui().newYearPanel->root->ActiveSelf());  // within the limit
}

TEST_F(Feeding, ReturningFromTheGameOverPanelDeletesTheSavedGame) {
    Start();
    Make(kElder, {0, 0, 0});
    LocalDataMgr::Ins->SaveGameData();
    ASSERT_TRUE(LocalDataMgr::Ins->IsSavedGameDays());
    ToMeal();
    ToMealEnd();
    ASSERT_TRUE(Ui().gameOverPanel->root->ActiveSelf());
    Ui().gameOverPanel->returnBtn->Click();
    // The way back waits one frame for the interstitial to be asked for.
    EXPECT_TRUE(LocalDataMgr::Ins->IsSavedGameDays());
    Frames(1);
    EXPECT_FALSE(LocalDataMgr::Ins->IsSavedGameDays());
    EXPECT_FALSE(Ui().gameOverPanel->root->ActiveSelf());
    EXPECT_FALSE(GameTimerMgr::Ins->isPlayingGame);
    EXPECT_TRUE(GameMgr::Ins->loginPanel->ActiveSelf());
}

}  // namespace
}  // namespace emberdeck::test
