// Picking up, dragging and dropping cards with the pointer.
#include <algorithm>
#include <cmath>

#include "TableFixture.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/GameConst.h"
#include "game/rules/hand/CardDrag.h"
#include "game/rules/table/CardHold.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/view/start/GameMgr.h"

namespace emberdeck::test {

namespace {

// Each stacked card shows only a strip along its top; pressing there picks it.
ember::Vec3 TopStrip(const Card* c) {
    return c->Position() + ember::Vec3{0, 0.4f, 0};
}

// Searches every clip recorded in the engine's list, so a true says the clip was played at some
// time, not that the last action played it.
bool Played(ember::Engine& e, const std::string& clip) {
    auto& p = e.Audio().played;
    return std::find(p.begin(), p.end(), clip) != p.end();
}

}  // namespace

TEST_F(TableTest, LoneStackableCardDroppedOnItsTwinJoinsIt) {
    StartGame();
    Card* a = Make(4001, {0, 0, 0});
    Card* b = Make(4001, {2, 0, 0});
    // The drop is a little off the twin's centre on purpose: touching it is enough, and the card
    // is then moved to its exact place in the stack.
    DragAndDrop({2, 0, 0}, {0.2f, -0.1f, 0});
    EXPECT_EQ(b->groupCard.Get(), a);
    EXPECT_EQ(b->parentCard.Get(), a);
    EXPECT_EQ(StackIds(a), (std::vector<int>{4001, 4001}));
    EXPECT_TRUE(Played(*engine_, "StackInGroup"));
    StepSeconds(1);
    // Back under the card canvas, one stack step below its parent, at rest size.
    EXPECT_EQ(b->Parent(), static_cast<ember::Node*>(StackSceneMgr::Ins->cardsRoot));
    EXPECT_NEAR(b->Position().y, -0.2324f, 1e-3f);
    EXPECT_NEAR(b->Position().x, 0, 1e-3f);
    EXPECT_EQ(b->LocalScale(), GameConst::cardInitScale);
    // In a stack the root's collider stands for all its cards, so the joining card loses its own
    // and the root's box grows to 1.23 for two.
    EXPECT_FALSE(b->cardCollider->Enabled());
    EXPECT_NEAR(a->cardCollider->BoxSize().y, 1.23f, 1e-4f);
}

TEST_F(TableTest, BusyStackIsNeverADropTarget) {
    StartGame();
    Card* a = Make(4001, {0, 0, 0});
    Make(4001, {2, 0, 0});
    // The cards are twins and would join if this one were idle; the work alone keeps the stack
    // from taking the drop.
    a->doingAction = CardAction::ManHighMade;  // working on something
    DragAndDrop({2, 0, 0}, {0.2f, -0.1f, 0});
    EXPECT_TRUE(CardLogic::IsSingleCard(a));
    EXPECT_EQ(CardLifeLogic::Ins->cardsList.size(), 2u);
    // Either of these sounds tells that the drop found nothing to join; the test does not pin down
    // which one is played.
    EXPECT_TRUE(Played(*engine_, "OtherCardEmpty") || Played(*engine_, "BaseResBuildEmpty"));
}

TEST_F(TableTest, PressWithinASpacingOfTheLastReleaseIsIgnored) {
    StartGame();
    Card* a = Make(4002, {-2, 0, 0});
    Card* b = Make(3001, {2, 0, 0});
    // This first release starts the spacing that the next press runs into.
    DragAndDrop({-2, 0, 0}, {-2.5f, 0, 0});
    const ember::Vec3 bAt = b->Position();
    // At once after the release: not picked up, not moved, nothing outlined.
    Press(bAt);
    EXPECT_FALSE(b->isMoving);
    EXPECT_FALSE(CardHold::Ins->isSelectingCard);
    // The refused press must also leave nothing behind for the drag and release that follow it, so
    // the card may not move here either.
    DragTo({0, -1, 0});
    Release();
    EXPECT_NEAR(b->Position().x, bAt.x, 1e-4f);
    EXPECT_NEAR(b->Position().y, bAt.y, 1e-4f);
    // After the spacing the same press lifts it.
    StepSeconds(0.3f);
    Press(b->Position());
    EXPECT_TRUE(b->isMoving);
    // A held card is raised in z above the table, with clickZ scaled from canvas units to world
    // units, and drawn at cardDownSize. The release puts z back to 0.
    EXPECT_NEAR(b->Position().z, GameConst::clickZ * GameConst::uiRootScale, 1e-6f);
    EXPECT_NEAR(b->LocalScale().x, GameConst::cardInitScale.x * GameConst::cardDownSize, 1e-3f);
    Release();
    EXPECT_FALSE(b->isMoving);
    EXPECT_NEAR(b->Position().z, 0, 1e-6f);
    (void)a;
}

TEST_F(TableTest, PressingInsideAStackCutsItAndReleasingBackRestoresIt) {
    StartGame();
    Card* a = MakeStack({4001, 4001, 4001, 4001, 4001}, {0, 0.8f, 0});
    std::vector<Card*> cards{a};
    for (auto& c : a->childCardsList)
        cards.push_back(c.Get());
    // With the root at index 0 this is the third card, so the press leaves two cards behind and
    // lifts three.
    Card* c = cards[2];
    a->doingAction = CardAction::Idle;

    StepSeconds(0.3f);
    Press(TopStrip(c));
    ASSERT_TRUE(c->isMoving);
    EXPECT_EQ(StackIds(a).size(), 2u);
    EXPECT_EQ(StackIds(c).size(), 3u);
    // The cut card is the root of its own stack now. A root has no groupCard, and the cards above
    // it must name it instead of the old root.
    EXPECT_FALSE(c->groupCard);
    EXPECT_EQ(cards[3]->groupCard.Get(), c);
    EXPECT_EQ(cards[4]->groupCard.Get(), c);
    // The source stack is remembered and paused while the cut part is held, because it is not yet
    // known whether the cards come back.
    EXPECT_EQ(CardDrag::Ins->clickDownGroupCard.Get(), a);
    EXPECT_TRUE(a->isSelfPause);
    // Both boxes are resized as soon as the stack is cut: 1.23 for the two cards left, 1.46 for
    // the three in hand.
    EXPECT_NEAR(a->cardCollider->BoxSize().y, 1.23f, 1e-4f);
    EXPECT_NEAR(c->cardCollider->BoxSize().y, 1.46f, 1e-4f);
    // Its own source stack is a target: the cut part may go back.
    EXPECT_NE(std::find(CardDrag::Ins->willStackRootCardList.begin(),
                        CardDrag::Ins->willStackRootCardList.end(), ember::Ref<Card>(a)),
              CardDrag::Ins->willStackRootCardList.end());
    EXPECT_TRUE(cards[1]->outLineObj->ActiveSelf());  // the top card of the target is outlined

    // Released without any movement, the cut part is still over its source and joins it again. The
    // pause and the outline must go with that.
    Release();
    StepSeconds(0.3f);
    EXPECT_EQ(StackIds(a).size(), 5u);
    EXPECT_FALSE(a->isSelfPause);
    EXPECT_FALSE(cards[1]->outLineObj->ActiveSelf());
    // The parent links are checked one by one, as five cards in the stack would not yet show that
    // they came back in their old order.
    for (size_t i = 1; i < cards.size(); ++i)
        EXPECT_EQ(cards[i]->parentCard.Get(), cards[i - 1]);
}

TEST_F(TableTest, LiftingTheTopOffAWorkingStackPausesItThenStopsItWhenPutElsewhere) {
    StartGame();
    Card* a = MakeStack({4001, 4001, 4001}, {0, 0, 0});
    Card* top = a->childCardsList.back().Get();
    // The work is set by hand, so the pause and the stop below can be told from a stack that was
    // idle anyway.
    a->doingAction = CardAction::NotManMade;
    StepSeconds(0.3f);
    Press(TopStrip(top));
    EXPECT_TRUE(a->isSelfPause);
    DragTo({3, -1, 0});
    Release();
    // Once the card lies elsewhere the pause ends, but the work does not resume: with a card gone
    // the stack goes back to Idle.
    EXPECT_FALSE(a->isSelfPause);
    EXPECT_EQ(a->doingAction, CardAction::Idle);
    EXPECT_TRUE(CardLogic::IsSingleCard(top));
}

TEST_F(TableTest, PersonIsOutlinedOverThePileAPersonRecipeCouldUse) {
    Content content = BaseContent();
    // The recipe wants two 4002 cards and must be in the content before StartGame.
    content.ManHigh(1, 1, "4002x2", "5002%1");
    StartGame(content);
    Card* pile = MakeStack({4002, 4002}, {0, 0, 0});
    Card* single = Make(4002, {-2.5f, 0, 0});
    Make(1000, {2.5f, 0, 0});
    StepSeconds(0.3f);
    Press({2.5f, 0, 0});
    auto& list = CardDrag::Ins->willStackRootCardList;
    EXPECT_EQ(list.size(), 2u);  // the pile and the lone card: both bring the recipe closer
    // The outline belongs to the top card of a stack, although the list of targets holds its root.
    EXPECT_TRUE(pile->childCardsList.back()->outLineObj->ActiveSelf());
    EXPECT_TRUE(Played(*engine_, "PersonCardDown"));
    DragTo({3, -1.5f, 0});
    Release();
    EXPECT_FALSE(pile->childCardsList.back()->outLineObj->ActiveSelf());
    EXPECT_FALSE(single->outLineObj->ActiveSelf());
    EXPECT_TRUE(Played(*engine_, "PersonCardEmpty"));
}

TEST_F(TableTest, PersonIsNotOutlinedWhenTheRecipeWantsFewerCards) {
    Content content = BaseContent();
    // The pile of two already has one 4002 more than this recipe takes, so adding the person could
    // not complete it and the pile is no target.
    content.ManHigh(1, 1, "4002x1", "5002%1");
    StartGame(content);
    MakeStack({4002, 4002}, {0, 0, 0});
    Make(1000, {2.5f, 0, 0});
    StepSeconds(0.3f);
    Press({2.5f, 0, 0});
    EXPECT_TRUE(CardDrag::Ins->willStackRootCardList.empty());
    Release();
}

TEST_F(TableTest, AnimalHouseTakesAnAnimalOnlyBelowItsLimit) {
    // The house holds five animals: with 4 inside the drop joins as the fifth, with 5 it is
    // refused.
    for (int inHouse : {4, 5}) {
        SCOPED_TRACE(inHouse);
        // The fixture sets up once for a test, so each later round has to tear down and set up by
        // hand to get a fresh table.
        TearDown();
        SetUp();
        StartGame();
        std::vector<int> ids{3011};
        ids.insert(ids.end(), inHouse, 7001);
        Card* house = MakeStack(ids, {0, 0.8f, 0});
        Card* animal = Make(7002, {3, -1.5f, 0});
        DragAndDrop({3, -1.5f, 0}, {0.1f, 0.6f, 0});
        EXPECT_EQ(animal->groupCard.Get() == house, inHouse < 5);
    }
}

TEST_F(TableTest, AnimalsPutDownTogetherFallApart) {
    StartGame();
    Card* a = MakeStack({7001, 7002}, {0, 0, 0});
    Card* b = a->childCardsList.front().Get();
    // Pressing the root lifts the pair as one stack. They come apart at the release, because no
    // house is under them, and each must get a working collider.
    DragAndDrop({0, 0, 0}, {-2, -1, 0});
    EXPECT_TRUE(CardLogic::IsSingleCard(a));
    EXPECT_TRUE(CardLogic::IsSingleCard(b));
    EXPECT_TRUE(b->cardCollider->Enabled());
}

TEST_F(TableTest, MonstersDoorsAndFightingCardsCannotBePickedUp) {
    StartGame(BaseContent().Door(1, 1));
    Card* monster = Make(8001, {-2, 0, 0});
    Card* door = Make(7, {0, 0, 0});
    Card* fighter = Make(1000, {2, 0, 0});
    // An entry in the person's own enemy list is enough to count as fighting; the monster's list
    // is left empty.
    fighter->enemyList.emplace_back(monster);
    for (Card* c : {monster, door, fighter}) {
        const ember::Vec3 at = c->Position();
        // Waits out the spacing after the previous release, so a refused press is due to the card
        // itself and not to its timing.
        StepSeconds(0.3f);
        Press(at);
        EXPECT_FALSE(c->isMoving);
        EXPECT_FALSE(CardHold::Ins->isSelectingCard);
        DragTo(at + ember::Vec3{0.5f, -0.7f, 0});
        Release();
        EXPECT_NEAR(c->Position().x, at.x, 1e-4f);
        EXPECT_NEAR(c->Position().y, at.y, 1e-4f);
    }
}

TEST_F(TableTest, ReleaseOverTheHudStripWithNothingToTakeItComesBackOnTheTable) {
    StartGame();
    Card* a = MakeStack({4001, 4001}, {0, 0, 0});
    Card* top = a->childCardsList.back().Get();
    a->doingAction = CardAction::NotManMade;
    StepSeconds(0.3f);
    Press(TopStrip(top));
    // The release point lies above the table's top edge. The card is put back on that edge, and
    // the release still counts as a move away from its stack.
    DragTo({1, 2.3f, 0});
    Release();
    EXPECT_NEAR(top->Position().y, GameConst::gameRegionTopY, 1e-4f);
    EXPECT_EQ(a->doingAction, CardAction::Idle);  // the stack it came from stops
}

TEST_F(TableTest, TouchingCardsDriftApartUnlessTheTableIsCrowded) {
    for (bool crowded : {false, true}) {
        SCOPED_TRACE(crowded);
        TearDown();
        SetUp();
        StartGame();
        if (crowded)
            for (int i = 0; i < 80; ++i)
                Make(4002, {-3.5f + 0.08f * i, -1.9f, 0});
        // The two cards start 0.3 apart and overlap. They are of different kinds, so they can be
        // pushed apart instead of being equal cards.
        Card* a = Make(3001, {0, 0.5f, 0});
        Card* b = Make(5002, {0.3f, 0.5f, 0});
        StepSeconds(1);
        const float gap = b->Position().x - a->Position().x;
        if (crowded)
            EXPECT_NEAR(gap, 0.3f, 1e-4f);
        else
            EXPECT_GT(gap, 0.8f);  // pushed until they no longer touch
    }
}

TEST_F(TableTest, CardsDealtOntoTheSameSpotDriftApart) {
    // The starting pack can throw two cards onto one spot, or almost.
    for (float offset : {0.0f, 0.05f}) {
        // At offset 0 there is no direction from one card to the other, so the push must still
        // find one. The check takes the absolute gap, as either card may end up on the right.
        SCOPED_TRACE(offset);
        TearDown();
        SetUp();
        StartGame();
        Card* a = Make(3001, {0, 0.5f, 0});
        Card* b = Make(5002, {offset, 0.5f, 0});
        StepSeconds(2);
        EXPECT_GT(std::fabs(b->Position().x - a->Position().x), 0.8f);
    }
}

TEST_F(TableTest, CardsPressedAgainstAnEdgeArePushedBackIn) {
    StartGame();
    // At the bottom of the region a card hangs over the screen's lower edge.
    Card* a = Make(3001, {0, GameConst::gameRegionBottomY, 0});
    StepSeconds(1);
    // The push is straight up, away from the edge, so x must stay where it was.
    EXPECT_GT(a->Position().y, GameConst::gameRegionBottomY + 0.02f);
    EXPECT_NEAR(a->Position().x, 0, 1e-4f);
}

TEST_F(TableTest, AStackHangingOverTheBottomEdgeComesToRest) {
    StartGame();
    // A crowded table: cards no longer push one another (nor off the edges) there.
    for (int i = 0; i <= GameConst::PhysicalCardsAmount; ++i)
        Make(4003, {-3.5f + 0.08f * float(i), 0.5f, 0});
    // The upper cards' places lie below the table's bottom edge: each is clamped
    // back onto the edge, and once there it must stay still, not move every frame.
    Card* root = MakeStack({4001, 4001, 4001, 4001, 4001, 4001, 4001, 4001},
                           {0, GameConst::gameRegionBottomY + 0.05f, 0});
    // Enough time for the stack to settle before the stamps are taken; from then on any change
    // counts as a failure.
    StepSeconds(3);
    std::vector<Card*> cards{root};
    for (const auto& c : root->childCardsList)
        cards.push_back(c.Get());
    ASSERT_EQ(cards.size(), 8u);
    // Reading every place settles the transforms, so any move afterwards shows.
    auto stamps = [&] {
        std::vector<uint64_t> v;
        for (Card* c : cards) {
            c->Position();
            v.push_back(c->TransformStamp());
        }
        return v;
    };
    const std::vector<uint64_t> resting = stamps();
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        EXPECT_EQ(stamps(), resting) << "frame " << frame;
    }
    // Unclamped, the eighth card would lie 7 steps of 0.2324 below the root, about 1.58 under the
    // edge.
    EXPECT_GE(cards.back()->Position().y, GameConst::gameRegionBottomY - 1e-4f);
}

TEST_F(TableTest, AMarketLeftBehindKeepsSellingAndResumesWhenTheCardsArePutDown) {
    StartGame();
    Card* market = MakeStack({3012, 4001, 4001}, {0, 0.5f, 0});
    Card* top = market->childCardsList.back().Get();
    market->doingAction = CardAction::AutoMade;  // stands for its sale loop at work
    StepSeconds(0.3f);
    Press(TopStrip(top));
    EXPECT_TRUE(market->isSelfPause);
    DragTo({3, -1.5f, 0});
    Release();
    // Unlike the working stack of 4001 cards above, which goes to Idle when a card is taken away
    // for good, the market keeps its action and just loses the pause.
    EXPECT_EQ(market->doingAction, CardAction::AutoMade);
    EXPECT_FALSE(market->isSelfPause);
}

TEST_F(TableTest, GoldBoxIsOutlinedOverTheTravelShopOnlyWithEnoughGold) {
    Content content = BaseContent();
    // The shop's price is 5, so 4 gold is one short and 5 is exactly enough.
    content.TravelShop(1, 5);
    StartGame(content);
    Card* shop = Make(8, {0, 0, 0});
    Card* box = Make(3, {2.5f, 0, 0});
    for (int gold : {4, 5}) {
        SCOPED_TRACE(gold);
        box->UpdateGoldAmount(gold);
        StepSeconds(0.3f);
        // The box is pressed where it lies now, since the round before may have left it in another
        // place.
        Press(box->Position());
        const bool outlined =
            std::find(CardDrag::Ins->willStackRootCardList.begin(),
                      CardDrag::Ins->willStackRootCardList.end(),
                      ember::Ref<Card>(shop)) != CardDrag::Ins->willStackRootCardList.end();
        EXPECT_EQ(outlined, gold >= 5);
        Release();
    }
}

TEST_F(TableTest, ACardDestroyedWhileHeldLetsTheNextPressThrough) {
    StartGame();
    Card* held = Make(2001, {-2, 0, 0});
    Card* other = Make(4002, {2, 0, 0});
    Card* target = Make(2001, {0, 1, 0});
    StepSeconds(0.3f);
    Press({-2, 0, 0});
    ASSERT_TRUE(held->isMoving);
    EXPECT_TRUE(target->outLineObj->ActiveSelf());
    // The card goes between press and release, so the release has to end the hold and clear the
    // outlines without it. The held pointer is dead from here on.
    CardLifeLogic::Ins->JustDestroyACard(held);  // eaten at the year's end, say
    Release();
    EXPECT_FALSE(CardHold::Ins->isSelectingCard);
    EXPECT_FALSE(target->outLineObj->ActiveSelf());
    StepSeconds(0.3f);
    // If the hold on the destroyed card were still open, this press would not lift another card.
    Press({2, 0, 0});
    EXPECT_TRUE(other->isMoving);
    Release();
}

}  // namespace emberdeck::test

namespace emberdeck::test {

// While a card is held, the stack it would join if let go now is marked apart from
// the other outlined stacks; the mark follows the pointer and goes with the release.
TEST_F(TableTest, TheStackUnderTheHeldCardIsMarkedApartFromTheOtherOutlines) {
    StartGame();
    Card* left = Make(4001, {-2, 0, 0});
    Card* right = Make(4001, {2, 0, 0});
    Make(4001, {0, -1.5f, 0});
    // The mark shows as the outline colour of the Rim image. The cast gives null when that child
    // is no Image, and the uses below do not check for it.
    auto rimOf = [](Card* c) {
        return dynamic_cast<ember::Image*>(c->outLineObj->FindChild("Rim"));
    };
    // Read before the press, while no stack is outlined or marked, as the colour to compare with
    // later.
    const ember::Color plain = rimOf(left)->outlineColor;
    Press({0, -1.5f, 0});
    // The card made last is the one under the pointer at (0, -1.5), so it is the held card.
    Card* held = GameMgr::Ins ? CardLifeLogic::Ins->cardsList.back() : nullptr;
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(left->outLineObj->ActiveSelf());
    ASSERT_TRUE(right->outLineObj->ActiveSelf());
    EXPECT_EQ(CardDrag::Ins->landingMark.Get(), nullptr);  // over bare table

    DragTo({-1.9f, 0.05f, 0});
    EXPECT_EQ(CardDrag::Ins->landingMark.Get(), left);
    EXPECT_NE(rimOf(left)->outlineColor, plain);
    EXPECT_EQ(rimOf(right)->outlineColor, plain);

    // Moving straight from one stack to the other must put the first one's colour back, or two
    // stacks would look like the landing place.
    DragTo({1.9f, 0.05f, 0});
    EXPECT_EQ(CardDrag::Ins->landingMark.Get(), right);
    EXPECT_EQ(rimOf(left)->outlineColor, plain) << "the mark left the stack it was on";
    EXPECT_NE(rimOf(right)->outlineColor, plain);

    Release();
    EXPECT_EQ(CardDrag::Ins->landingMark.Get(), nullptr);
    EXPECT_EQ(held->groupCard.Get(), right) << "it joined the marked stack";
    EXPECT_EQ(rimOf(right)->outlineColor, plain);
}

}  // namespace emberdeck::test
