// Making, counting, landing and destroying cards; taking cards out of stacks.
#include <algorithm>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectNode.h"
#include "game/core/CardData.h"
#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardThrowPos.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/table/StackSceneMgr.h"

namespace emberdeck::test {

namespace {

// Exercises how cards come into being, are counted, land, and leave the table, on a small game
// that each test starts with StartGame. Cards made straight through CardLifeLogic are there at
// once, while those asked for through StackSceneMgr::CreateANewCard fly first and need stepped
// time before their place can be checked. The tests compare the counters in GameDataMgr, the links
// between stacked cards and their positions before and after each change. A destroyed card is
// watched through an ember::Ref, which then reads as none; a raw pointer to it must not be used
// any more.
Card* NewCard(int id, ember::Vec3 pos) {
    return CardLifeLogic::Ins->New(pos, id, nullptr, false);
}

}  // namespace

TEST_F(TableTest, CountersFollowEveryCardMadeAndDestroyed) {
    StartGame();
    GameDataMgr& d = *GameDataMgr::Ins;
    int cardEvents = 0, foodEvents = 0, limitEvents = 0;
    EventClass::OnCardsAmountUpdate.Add([&] { ++cardEvents; });
    EventClass::OnFoodAmountUpdate.Add([&] { ++foodEvents; });
    EventClass::OnCardLimitAmountUpdate.Add([&] { ++limitEvents; });
    // The card count and limit are compared with their values at the start, while persons and food
    // are expected to start from zero.
    const int cards0 = d.cardsAmount, limit0 = d.cardAmountLimit;

    // Card 1 adds one person who needs one food; card 1000 adds one person who needs two, so the
    // need goes from 1 to 3.
    Card* baby = NewCard(1, {0, 0, 0});
    EXPECT_EQ(d.personAmount, 1);
    EXPECT_EQ(d.needFoodAmount, 1);
    Card* person = NewCard(1000, {1, 0, 0});
    EXPECT_EQ(d.personAmount, 2);
    EXPECT_EQ(d.needFoodAmount, 3);
    NewCard(2002, {2, 0, 0});  // food that feeds nobody
    EXPECT_EQ(d.foodAmount, 0);
    Card* berry = NewCard(2001, {-1, 0, 0});
    EXPECT_EQ(d.foodAmount, 1);
    Card* circle = NewCard(5, {-2, 0, 0});
    // Card 5 raises the limit by two and is the single one of the five that fires the limit event.
    EXPECT_EQ(d.cardAmountLimit, limit0 + 2);
    EXPECT_EQ(d.cardsAmount, cards0 + 5);
    EXPECT_EQ(cardEvents, 5);
    EXPECT_EQ(limitEvents, 1);

    // A card comes with the food on it, a bite takes what it ate off the counter, and
    // the card then goes with what is left.
    CardData saved;
    // The saved amount replaces the one food a fresh 2001 brings: the berry's 1 plus this 5 makes
    // 6.
    saved.provideFood = 5;
    Card* pie = CardLifeLogic::Ins->New({-3, 0, 0}, 2001, &saved, true);
    EXPECT_EQ(d.foodAmount, 6);
    // The second argument is what stays on the card, not what is eaten: 5 down to 3 takes 2 off
    // the counter, 6 to 4. Destroying the card then takes off the remaining 3, leaving the berry's
    // 1.
    CardLifeLogic::Ins->LeaveFoodOn(pie, 3);
    EXPECT_EQ(pie->provideFood, 3);
    EXPECT_EQ(d.foodAmount, 4);
    CardLifeLogic::Ins->JustDestroyACard(pie);
    EXPECT_EQ(d.foodAmount, 1);
    for (Card* c : {baby, person, berry, circle})
        CardLifeLogic::Ins->JustDestroyACard(c);
    EXPECT_EQ(d.personAmount, 0);
    EXPECT_EQ(d.needFoodAmount, 0);
    EXPECT_EQ(d.foodAmount, 0);
    EXPECT_EQ(d.cardAmountLimit, limit0);
    // The one card left over is the 2002, which is not destroyed here and counts as a card but not
    // as food.
    EXPECT_EQ(d.cardsAmount, cards0 + 1);
    EXPECT_GT(foodEvents, 0);
}

TEST_F(TableTest, GoldIsANumberAndAMissingIdMakesNoCard) {
    StartGame();
    GameDataMgr& d = *GameDataMgr::Ins;
    const int cards0 = d.cardsAmount, gold0 = d.goldAmount;
    // Sounds played while the game started are dropped, so a CreateCard found below comes from the
    // gold.
    engine_->Audio().played.clear();
    // Id 2 raises the gold amount by one and returns null with no card added, so a caller of New
    // must be ready for null even when the id is valid.
    EXPECT_EQ(NewCard(2, {0, 0, 0}), nullptr);
    EXPECT_EQ(d.goldAmount, gold0 + 1);
    EXPECT_EQ(d.cardsAmount, cards0);
    EXPECT_NE(
        std::find(engine_->Audio().played.begin(), engine_->Audio().played.end(), "CreateCard"),
        engine_->Audio().played.end());

    ember::Log::Clear();
    EXPECT_EQ(NewCard(4999, {0, 0, 0}), nullptr);
    EXPECT_EQ(d.cardsAmount, cards0);
    EXPECT_TRUE(ember::Log::Contains("4999"));
    // A saved stack whose root id is gone is skipped whole; a lost middle card is left out.
    std::vector<CardData> lostRoot(2), lostMiddle(3);
    lostRoot[0].id = 4999;
    lostRoot[1].id = 4001;
    lostMiddle[0].id = 4001;
    lostMiddle[1].id = 4999;
    lostMiddle[2].id = 4001;
    EXPECT_EQ(CardLifeLogic::Ins->CreateCardGroupByData(lostRoot, true), nullptr);
    Card* root = CardLifeLogic::Ins->CreateCardGroupByData(lostMiddle, true);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(StackIds(root), (std::vector<int>{4001, 4001}));
    // Just the two 4001 cards of lostMiddle were added. Had the 4001 above the lost root been made
    // as well, the count would be three higher.
    EXPECT_EQ(d.cardsAmount, cards0 + 2);
}

// A kind of card the looks do not cover is still made, and its missing face is
// told once, not once for its name and again for its border.
TEST_F(TableTest, ACardWithoutALookIsMadeAndToldOnce) {
    StartGame();
    // The looks are emptied after the start, so the card below finds none whatever the
    // configuration holds.
    StackSceneMgr::Ins->cardLookCfgs.clear();
    ember::Log::Clear();
    ASSERT_NE(NewCard(4001, {0, 0, 0}), nullptr);
    const std::vector<std::string> errors = ember::Log::TakeErrors();
    EXPECT_EQ(std::count_if(
                  errors.begin(), errors.end(),
                  [](const std::string& e) { return e.find("has no look") != std::string::npos; }),
              1);
}

TEST_F(TableTest, NewCardLandsOnTheFirstEqualStackWithinReach) {
    StartGame();
    // Two equal stacks within reach: the older one gets the card, not the nearer one.
    Card* older = Make(4001, {1.8f, 0, 0});
    Card* nearer = Make(4001, {-0.5f, 0, 0});
    Card* mixed = MakeStack({4001, 4003}, {0.2f, -1, 0});
    // The older stack is 1.8 away, the nearer one 0.5. The mixed stack, about 1.02 away, is within
    // reach too but holds a 4003, so it is no equal stack.
    StackSceneMgr::Ins->CreateANewCard({0, 0, 0}, 4001, nullptr);
    // New cards go to the end of the list, which is how the test gets hold of the one just thrown.
    Card* made = CardLifeLogic::Ins->cardsList.back();
    EXPECT_FALSE(made->cardCollider->Enabled());  // in flight
    StepSeconds(0.6f);
    EXPECT_EQ(made->groupCard.Get(), older);
    EXPECT_EQ(made->parentCard.Get(), older);
    EXPECT_TRUE(CardLogic::IsSingleCard(nearer));
    EXPECT_EQ(StackIds(mixed).size(), 2u);
    // Stacked cards sit 0.2324 below their parent, so on a parent at y 0 the new card rests at
    // -0.2324 with the parent's x.
    EXPECT_NEAR(made->Position().y, -0.2324f, 2e-3f);
    EXPECT_NEAR(made->Position().x, 1.8f, 2e-3f);
    // The collider was off for the flight and stays off in the stack, where the root's box covers
    // the cards on it.
    EXPECT_FALSE(made->cardCollider->Enabled());
    EXPECT_TRUE(made->imageTrans->ActiveSelf());
    EXPECT_EQ(made->LocalScale(), GameConst::cardInitScale);
    EXPECT_EQ(made->LocalRotation(), ember::Vec3{});
}

TEST_F(TableTest, NewCardOutOfReachOrUnstackableLandsInAThrowSlot) {
    StartGame();
    // Low enough on the table that the slots above stay open too.
    const float y0 = GameConst::gameRegionTopY - GameConst::throwSizeY - 0.1f;
    Make(4001, {3, y0, 0});
    Make(4002, {0.5f, y0, 0});
    StackSceneMgr::Ins->CreateANewCard({0, y0, 0}, 4001, nullptr);  // 3 units away
    StackSceneMgr::Ins->CreateANewCard({0, y0, 0}, 4002, nullptr);  // 4002 does not stack
    StepSeconds(0.6f);
    const auto& list = CardLifeLogic::Ins->cardsList;
    // The last two entries are the two cards just thrown. Both must end up alone and with the
    // collider back on, or they could not be pressed.
    for (Card* made : {list[list.size() - 2], list.back()}) {
        EXPECT_TRUE(CardLogic::IsSingleCard(made));
        EXPECT_TRUE(made->cardCollider->Enabled());
        const ember::Vec3 p = made->Position();
        EXPECT_NEAR(std::fabs(p.x), GameConst::throwSizeX, 1e-3f);  // never straight above or below
        EXPECT_TRUE(std::fabs(p.y - y0) < 1e-3f ||
                    std::fabs(std::fabs(p.y - y0) - GameConst::throwSizeY) < 1e-3f);
    }
}

TEST_F(TableTest, ThrowSlotsStayOnTheTable) {
    StartGame();
    using D = CardThrowDir;
    const float y0 = GameConst::gameRegionTopY - GameConst::throwSizeY - 0.1f;
    // At the left edge the slots to the left are off the table. Bottom5, straight below, would fit
    // but is not listed by this call, which leaves the three on the right.
    CardThrowPos::GetCanThrowDirs({GameConst::gameRegionLeftX, y0, 0}, true);
    EXPECT_EQ(CardThrowPos::canThrowList, (std::vector<D>{D::Top0, D::Bottom6, D::Center7}));
    // In the corner Top0 drops out too, as it lies one throwSizeY above the top edge.
    CardThrowPos::GetCanThrowDirs({GameConst::gameRegionLeftX, GameConst::gameRegionTopY, 0}, true);
    EXPECT_EQ(CardThrowPos::canThrowList, (std::vector<D>{D::Bottom6, D::Center7}));
    std::vector<ember::Vec3> slots;
    CardThrowPos::GetThrowPosList({0, y0, 0}, slots, nullptr);
    EXPECT_EQ(slots.size(), 8u);
    EXPECT_EQ(slots[1], (ember::Vec3{0, y0 + GameConst::throwSizeY, 0}));
    // With an order given, the slots come back in that order: straight below first, then right and
    // up. With null all eight are listed.
    std::vector<D> order{D::Bottom5, D::Top0};
    slots.clear();
    CardThrowPos::GetThrowPosList({0, y0, 0}, slots, &order);
    EXPECT_EQ(slots,
              (std::vector<ember::Vec3>{{0, y0 - GameConst::throwSizeY, 0},
                                        {GameConst::throwSizeX, y0 + GameConst::throwSizeY, 0}}));
}

TEST_F(TableTest, TakingTheRootOutHandsTheStackToTheNextCard) {
    StartGame();
    Card* a = MakeStack({4001, 4001, 4001}, {0, 0, 0});
    Card* b = a->childCardsList[0].Get();
    Card* c = a->childCardsList[1].Get();
    // The root is at work when it is taken out, so the Idle checked on b below shows that the work
    // is not carried over to the new root.
    a->doingAction = CardAction::NotManMade;
    ember::Ref<Card> aRef(a);
    int calls = 0;
    CardLifeLogic::Ins->BreakACardFromGroup(a, true, true, [&] { ++calls; });
    StepSeconds(0.3f);
    EXPECT_FALSE(aRef);
    EXPECT_EQ(calls, 0);  // a destroyed card never calls back
    EXPECT_EQ(StackIds(b), (std::vector<int>{4001, 4001}));
    EXPECT_EQ(c->parentCard.Get(), b);
    EXPECT_EQ(b->doingAction, CardAction::Idle);
    EXPECT_TRUE(b->cardCollider->Enabled());
    // The box grows by 0.23 for each card on the root: 1.23 for two cards, 1.46 for three. Left at
    // the old size it would still cover the place of a third card.
    EXPECT_NEAR(b->cardCollider->BoxSize().y, 1.23f, 1e-4f);
    EXPECT_NEAR(c->Position().y, b->Position().y - 0.2324f, 2e-3f);
}

TEST_F(TableTest, ACardTakenOutAsideSlidesOneCardWidthAway) {
    StartGame();
    // Both results are 0.8482 from the start: a card at 3.0 slides left to 2.1518, one at 2.0
    // slides right to 2.8482.
    struct Case {
        float x, expected;
    } cases[] = {{3.0f, 2.1518f}, {2.0f, 2.8482f}};
    for (const Case& k : cases) {
        Card* root = MakeStack({4001, 4001}, {k.x, 0, 0});
        Card* top = root->childCardsList[0].Get();
        int calls = 0;
        CardLifeLogic::Ins->BreakACardFromGroup(top, false, false, [&] { ++calls; });
        StepSeconds(0.3f);
        EXPECT_NEAR(top->Position().x, k.expected, 1e-3f);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(CardLogic::IsSingleCard(top));
        EXPECT_TRUE(CardLogic::IsSingleCard(root));
        EXPECT_FALSE(top->cardCollider->Enabled());  // the caller turns it back on
        // Both cards go before the next round, so its stack does not land beside leftovers.
        CardLifeLogic::Ins->JustDestroyACard(top);
        CardLifeLogic::Ins->JustDestroyACard(root);
    }
}

TEST_F(TableTest, ConsumingAStackSparesThePersonsOrTheMaker) {
    StartGame();
    // The resource is the root here, so destroying it also has to free the two persons from the
    // stack and give them back their colliders.
    Card* work = MakeStack({4002, 1000, 1001}, {-2, 0, 0});
    Card* p1 = work->childCardsList[0].Get();
    Card* p2 = work->childCardsList[1].Get();
    ember::Ref<Card> res(work);
    CardLogic::ClearGroupCards(work, false);
    EXPECT_FALSE(res);
    EXPECT_TRUE(CardLogic::IsSingleCard(p1));
    EXPECT_TRUE(CardLogic::IsSingleCard(p2));
    EXPECT_TRUE(p2->cardCollider->Enabled());

    Card* maker = MakeStack({3001, 4002, 4002}, {1, 0, 0});
    ember::Ref<Card> m1(maker->childCardsList[0].Get()), m2(maker->childCardsList[1].Get());
    StackSceneMgr::Ins->ClearCardsExceptMaker(maker, 3001);
    EXPECT_FALSE(m1);
    EXPECT_FALSE(m2);
    EXPECT_TRUE(CardLogic::IsSingleCard(maker));

    // The maker on top: breaking the root hands what is left to it.
    Card* under = MakeStack({4002, 3001}, {2.5f, 0, 0});
    Card* top = under->childCardsList[0].Get();
    StackSceneMgr::Ins->ClearCardsExceptMaker(under, 3001);
    EXPECT_TRUE(CardLogic::IsSingleCard(top));
    // Left on the table are the two persons and the two makers.
    EXPECT_EQ(CardLifeLogic::Ins->cardsList.size(), 4u);
}

TEST_F(TableTest, EveryReferenceToADestroyedCardReadsAsNone) {
    StartGame();
    Card* a = MakeStack({4001, 4001, 4001}, {0, 0, 0});
    Card* mid = a->childCardsList[0].Get();
    Card* monster = Make(8001, {2, 0, 0});
    // The fight is linked from both sides, so destroying one fighter has to clean up the list the
    // other one keeps.
    a->enemyList.emplace_back(monster);
    monster->enemyList.emplace_back(a);
    GameDataMgr::Ins->lockedPerson = mid;
    CardLifeLogic::Ins->JustDestroyACard(mid);
    EXPECT_FALSE(GameDataMgr::Ins->lockedPerson);
    EXPECT_FALSE(a->childCardsList[0]);  // the caller owns the stack; the link reads as none
    // The destroyed card's entry stays in the list as an empty reference, so the third card is
    // still at index 1. Code that walks the list at this point must expect empty entries.
    EXPECT_FALSE(a->childCardsList[1]->parentCard);
    CardLifeLogic::Ins->JustDestroyACard(a);
    EXPECT_TRUE(monster->enemyList.empty());
    EXPECT_TRUE(monster->cardCollider->Enabled());
    Step(3);  // the frame ends and the memory goes; nothing touches it
    // Of four cards the middle one and the root were destroyed. The third card stays, as
    // JustDestroyACard takes one card and not the stack on it.
    EXPECT_EQ(CardLifeLogic::Ins->cardsList.size(), 2u);
}

}  // namespace emberdeck::test
