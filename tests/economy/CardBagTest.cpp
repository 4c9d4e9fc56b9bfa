// Card bags and the starting pack: locks by finished tasks, buying with the gold
// box, the rules of the first bags of a game, throwing by a tap, dragging, the
// refresh offer, and bags that draw nothing.
#include <cmath>

#include "EconomyFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/kit/Button.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/CardFactory.h"
#include "game/rules/economy/CardFactoryLogic.h"
#include "game/rules/economy/GoldBoxLogic.h"
#include "game/rules/economy/StartCardFactory.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/economy/RefreshCardsPanel.h"
#include "game/view/platform/GameSdkPanel.h"

namespace emberdeck::test {
namespace {

// These tests play small scripted games in which purchases, waits and throws can be checked
// exactly. The fixture writes a fixed table of cards and bags, and a test changes it before
// Start() or not at all. A test then makes a gold box, lays it on a bag of the row, takes the bag
// that drops out and taps it until it is empty. Gold, card counts and the contents of the dropped
// bag are read from the game's own singletons. Time moves only through the stepping helpers, so
// every wait is a stated number of game seconds.
constexpr int kPerson = 1000;
constexpr int kRock = 4001;
constexpr int kStick = 4002;
constexpr int kLeaf = 4003;
constexpr int kWolf = 8001;

class CardBags : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Cards({{kPerson, 0}, {kRock}, {kStick}, {kLeaf}, {kWolf, -1}});
        // The starting pack holds a rock, the coin id 2 and a stick. The second list is the fixed
        // set that the first purchase of bag 1 throws in place of its normal list.
        StartCards("4001,2,4002", "4002,4003");
        // Each normal list names a single card, so the draws are predictable: bag 1 costs 2 gold
        // and gives three rocks. Bag 3 lists no card, bag 4 holds the wolf, and bag 5 costs 1 gold
        // but stays locked until two tasks are finished.
        Bags({BagRow(1, 2, 0, "4001%1", 3), BagRow(2, 2, 0, "4001%1", 2), BagRow(3, 2, 0, "0", 2),
              BagRow(4, 2, 0, "8001%1", 1), BagRow(5, 1, 2, "4001%1", 1)});
    }
    GameUIMgr& Ui() { return *GameUIMgr::Ins; }
    // Bags are numbered from 1 as in the table, while the row's array starts at 0, so num must be
    // 1 to 5 here.
    CardBagItem* Bag(int num) { return Ui().cardBagItems[num - 1]; }
    emberdeck::Card* GoldBox(int gold) {
        emberdeck::Card* box = Make(3, {-3.5f, 0.5f, 0});
        GoldBoxLogic::AddGoldAmount(gold, false);
        return box;
    }
    // Buys bag num with the box and returns the bag that drops out.
    CardFactory* Buy(emberdeck::Card* box, int num) {
        // The box is placed straight onto the bag and the purchase called directly, without the
        // pointer. The checks are EXPECT because ASSERT cannot be used in a function that returns
        // a value; callers test the returned pointer themselves.
        box->SetPosition(Bag(num)->Position());
        bool bought = false;
        EXPECT_TRUE(GoldBoxLogic::Ins->TryBuyCardBag(box, bought));
        EXPECT_TRUE(bought);
        Run(0.3f);  // the drop
        return LyingBag();
    }
    // Emptied bags stay inactive in the pool and are skipped. With several bags lying about, the
    // last active child wins, which the tests that leave an earlier bag unopened rely on to get
    // the newer one. Returns null when no bag lies there.
    CardFactory* LyingBag() {
        CardFactory* found = nullptr;
        for (ember::Node* n : CardFactoryLogic::Ins->Children())
            if (auto* f = dynamic_cast<CardFactory*>(n); f && f->ActiveSelf())
                found = f;
        return found;
    }
    // Taps the bag open and waits until it has thrown everything.
    void Open(CardFactory* bag) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after a call still run.
        ASSERT_NE(bag, nullptr);
        Tap(bag->Position());
        ASSERT_TRUE(bag->isClicked);
        // The bag goes inactive as it throws its last card, so its state ends the wait rather than
        // a count of cards. Three cards take about 4 s, well inside the limit of 20.
        ASSERT_TRUE(RunUntil([&] { return !bag->ActiveSelf(); }, 20));
        Run(1);  // the last flight
    }
};

TEST_F(CardBags, TheFirstPurchaseOfBagOneThrowsTheFirstBagSetTheNextTheNormalList) {
    Start();
    emberdeck::Card* box = GoldBox(5);
    CardFactory* bag = Buy(box, 1);
    // Bag 1 costs 2, so 5 gold becomes 3. The game's total and the amount on the box must stay
    // equal, and the box goes back to its home place after paying.
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, 3);
    EXPECT_EQ(box->goldAmount, 3);
    EXPECT_NEAR(box->Position().x, GoldBoxLogic::kHomeX, 1e-4);
    EXPECT_NEAR(box->Position().y, GoldBoxLogic::kHomeY, 1e-4);
    ASSERT_NE(bag, nullptr);
    EXPECT_NEAR(bag->Position().y, Bag(1)->Position().y - 2.1f, 1e-3);
    EXPECT_EQ(bag->cardsList, (std::vector<int>{kStick, kLeaf}));
    EXPECT_FALSE(bag->isShowRefreshBtn);
    Shot("bag_dropped");
    Open(bag);
    EXPECT_EQ(CountOf(kStick), 1);
    EXPECT_EQ(CountOf(kLeaf), 1);
    EXPECT_EQ(CountOf(kRock), 0);
    EXPECT_TRUE(LocalDataMgr::Ins->IsUsedFirstCardBag());

    CardFactory* second = Buy(box, 1);
    ASSERT_NE(second, nullptr);
    // The fixed set is spent, so the normal list is drawn three times, and this bag may offer a
    // refresh, unlike the first. The second payment takes the gold from 3 to 1.
    EXPECT_EQ(second->cardsList, (std::vector<int>{kRock, kRock, kRock}));
    EXPECT_TRUE(second->isShowRefreshBtn);
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, 1);
}

// Covers the way from press to purchase that Buy skips. The drag takes ten moves with a frame
// after each, so the box is seen over the bag before the release.
TEST_F(CardBags, DraggingTheGoldBoxOntoABagBuysItThroughThePointer) {
    Start();
    emberdeck::Card* box = GoldBox(3);
    Run(0.5f);  // past the press spacing
    const ember::Vec3 from = box->Position(), to = Bag(1)->Position();
    engine->input.PointerDown(engine->camera.WorldToScreen(from));
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        engine->input.PointerMove(engine->camera.WorldToScreen(from + (to - from) * (i / 10.0f)));
        Frames(1);
    }
    EXPECT_TRUE(Bag(1)->scaleAni.Enabled());  // the bag under the box pulses
    EXPECT_EQ(Bag(1)->scaleAni.State(), PulseAnimator::kScale);
    engine->input.PointerUp(engine->camera.WorldToScreen(to));
    Frames(1);
    EXPECT_FALSE(Bag(1)->scaleAni.Enabled());
    // The gold is taken in the frame of the release (3 - 2 = 1), while the bag needs the following
    // 0.3 s to drop.
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, 1);
    Run(0.3f);
    ASSERT_NE(LyingBag(), nullptr);
    EXPECT_EQ(LyingBag()->cardBagId, 1);
}

TEST_F(CardBags, TheCardsComeOutOneEveryTwoSecondsOntoTheSlotsAroundTheBag) {
    Start();
    emberdeck::Card* box = GoldBox(10);
    // This bag stays unopened: buying alone uses up the fixed set, so the next one already holds
    // three rocks.
    Buy(box, 1);  // the first bag set
    CardFactory* bag = Buy(box, 1);
    ASSERT_NE(bag, nullptr);
    Tap(bag->Position());
    // The first card leaves with the tap itself. At 1.9 s there is still one, at 2.1 s there are
    // two with "1" left on the label, and the third follows at about 4 s.
    EXPECT_EQ(CountOf(kRock), 1);
    Run(1.9f);
    EXPECT_EQ(CountOf(kRock), 1);
    Shot("bag_thrown");
    Run(0.2f);
    EXPECT_EQ(CountOf(kRock), 2);
    EXPECT_EQ(bag->cardsAmountText->text, "1");
    ASSERT_TRUE(RunUntil([&] { return CountOf(kRock) == 3; }, 2.2f));
    EXPECT_FALSE(bag->ActiveSelf());  // gone with the last card, back to the pool
    Run(1);
    for (emberdeck::Card* c : CardsOf(kRock))
        EXPECT_GT(ember::Vec3::Distance(c->Position(), bag->Position()), 1.0f);
    // The pool hands the same object out again.
    EXPECT_EQ(CardFactoryLogic::Ins->GetFactory(), bag);
}

TEST_F(CardBags, TheFirstPurchaseOfBagTwoEndsWithAPerson) {
    Start();
    emberdeck::Card* box = GoldBox(4);
    CardFactory* bag = Buy(box, 2);
    ASSERT_NE(bag, nullptr);
    // The row asks for two draws; the person is added after them, which makes three. The next
    // purchase gives just the two.
    EXPECT_EQ(bag->cardsList, (std::vector<int>{kRock, kRock, kPerson}));
    EXPECT_FALSE(bag->isShowRefreshBtn);
    CardFactory* again = Buy(box, 2);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->cardsList.size(), 2u);
    EXPECT_TRUE(again->isShowRefreshBtn);
}

TEST_F(CardBags, LockedBagsOpenWithFinishedTasksAndCannotBeBoughtBefore) {
    Start();
    CardBagItem* five = Bag(5);
    EXPECT_FALSE(five->isOpened);
    EXPECT_TRUE(five->lockObj->ActiveSelf());
    EXPECT_FALSE(five->openObj->ActiveSelf());
    emberdeck::Card* box = GoldBox(9);
    box->SetPosition(five->Position());
    int index = -1;
    EXPECT_FALSE(GoldBoxLogic::Ins->IsCanUseGoldBoxBuyCardBag(box, index));
    // Preset to true so that the check below proves the call wrote false, and did not merely leave
    // the variable alone.
    bool bought = true;
    EXPECT_TRUE(GoldBoxLogic::Ins->TryBuyCardBag(box, bought));  // it lay on a bag...
    EXPECT_FALSE(bought);                                        // ...but bought nothing
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, 9);

    for (int task : {101, 102}) {
        // The task is recorded as finished before the event is raised, so a listener that looks at
        // the finished tasks already finds this one. Bag 5 needs both.
        LocalDataMgr::Ins->tasksData.SetFinish(task);
        EventClass::OnTaskFinished.Invoke(task);
    }
    EXPECT_TRUE(five->isOpened);
    EXPECT_TRUE(five->openObj->ActiveSelf());
    EXPECT_EQ(five->nameText->text, "bag 5");
    EXPECT_TRUE(GoldBoxLogic::Ins->IsCanUseGoldBoxBuyCardBag(box, index));
    // The index counts from 0, so bag 5 is 4.
    EXPECT_EQ(index, 4);
    // A box with a card on it buys nothing.
    emberdeck::Card* rock = Make(kRock, box->Position());
    // Unlike the locked bag, where the call returns true without buying, a loaded box makes
    // TryBuyCardBag itself return false. The list is filled by hand and cleared again afterwards.
    box->childCardsList.push_back(rock);
    EXPECT_FALSE(GoldBoxLogic::Ins->IsCanUseGoldBoxBuyCardBag(box, index));
    EXPECT_FALSE(GoldBoxLogic::Ins->TryBuyCardBag(box, bought));
    box->childCardsList.clear();
}

TEST_F(CardBags, ABagWithoutMonstersOffersOneRefreshThatDrawsItAgainForFree) {
    Start();
    emberdeck::Card* box = GoldBox(6);
    Buy(box, 1);  // the first bag set
    CardFactory* bag = Buy(box, 1);
    Open(bag);
    auto& refresh = *Ui().refreshCardsPanel;
    ASSERT_TRUE(refresh.IsShowing());
    EXPECT_EQ(refresh.cardsList.size(), 3u);
    Shot("bag_refresh_offer");
    // Taken after both purchases (6 - 2 - 2 = 2), so an equal amount at the end shows that the
    // redrawn bag cost nothing.
    const int goldBefore = GameDataMgr::Ins->goldAmount;
    refresh.btnTrans->Click();
    EXPECT_FALSE(refresh.IsShowing());
    // The ad-or-stones gate opens for the refresh; with the host off the advert pays at once.
    auto& gate = *GameSdkPanel::Ins;
    ASSERT_TRUE(gate.IsShowing());
    EXPECT_EQ(gate.adType, ADType::RefreshCard);
    gate.adBtn->Click();
    Frames(1);
    EXPECT_FALSE(gate.IsShowing());
    EXPECT_EQ(CountOf(kRock), 0);  // the thrown cards went
    // The replacement bag is already active one frame after the advert pays, but it gets the usual
    // 0.3 s to drop before it is tapped.
    CardFactory* again = LyingBag();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isShowRefreshBtn);
    Run(0.3f);
    Open(again);
    EXPECT_EQ(CountOf(kRock), 3);
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, goldBefore);
    EXPECT_FALSE(refresh.IsShowing());  // no second refresh
}

TEST_F(CardBags, ABagWithAMonsterOffersNoRefreshAndAPressElsewhereHidesTheOffer) {
    Start();
    emberdeck::Card* box = GoldBox(10);
    Open(Buy(box, 4));
    EXPECT_EQ(CountOf(kWolf), 1);
    EXPECT_FALSE(Ui().refreshCardsPanel->IsShowing());

    Buy(box, 1);  // the first bag set, no offer
    Open(Buy(box, 1));
    ASSERT_TRUE(Ui().refreshCardsPanel->IsShowing());
    Tap({3, -1.5f, 0});
    EXPECT_FALSE(Ui().refreshCardsPanel->IsShowing());

    // So does a quick one, pressed and released within one frame.
    Open(Buy(box, 1));
    ASSERT_TRUE(Ui().refreshCardsPanel->IsShowing());
    const ember::Vec2 elsewhere = engine->camera.WorldToScreen({3, -1.5f, 0});
    // Press and release both arrive before the next frame runs, so the offer has to notice the
    // press itself and not a button still held when the frame looks.
    engine->input.PointerDown(elsewhere);
    engine->input.PointerUp(elsewhere);
    Frames(1);
    EXPECT_FALSE(Ui().refreshCardsPanel->IsShowing());
}

TEST_F(CardBags, TheRefreshOfferTakesNoTapMeantForTheBagThatLayThere) {
    Start();
    emberdeck::Card* box = GoldBox(6);
    Buy(box, 1);  // the first bag set, no offer
    CardFactory* bag = Buy(box, 1);
    ASSERT_NE(bag, nullptr);
    const ember::Vec3 where = bag->Position();
    // Open is not used here, because its extra second would pass between the bag's vanishing and
    // the next tap, which has to come at once.
    Tap(where);
    ASSERT_TRUE(RunUntil([&] { return !bag->ActiveSelf(); }, 20));
    auto& refresh = *Ui().refreshCardsPanel;
    ASSERT_TRUE(refresh.IsShowing());
    Tap(where);  // the player's next tap on the bag, a moment later
    EXPECT_TRUE(refresh.IsShowing());
    EXPECT_FALSE(GameSdkPanel::Ins->IsShowing());
    // All three rocks still lie there, so the early tap did not start a refresh, which would have
    // taken them away.
    EXPECT_EQ(CountOf(kRock), 3);
    Run(static_cast<float>(RefreshCardsPanel::kArmSeconds));
    Tap(where);  // now the offer is the player's to take
    EXPECT_TRUE(GameSdkPanel::Ins->IsShowing());
}

// Bag 3 asks for two cards but its list names none. It can still be bought and tapped, and it must
// go away without changing the number of cards, leaving a message in the log.
TEST_F(CardBags, ABagThatDrawsNothingVanishesAndTheGameGoesOn) {
    Start();
    emberdeck::Card* box = GoldBox(3);
    CardFactory* bag = Buy(box, 3);
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->cardsList.empty());
    const int cards = GameDataMgr::Ins->cardsAmount;
    Open(bag);
    EXPECT_EQ(GameDataMgr::Ins->cardsAmount, cards);
    EXPECT_TRUE(ember::Log::Contains("NormalOutList is empty"));
}

TEST_F(CardBags, WithoutItsFixedSetTheFirstBagDrawsItsNormalList) {
    // Has to be set before Start(), which builds the game from this content.
    startCardsFirstBag = "";  // the table lacks record 2
    Start();
    emberdeck::Card* box = GoldBox(3);
    CardFactory* bag = Buy(box, 1);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->cardsList, (std::vector<int>{kRock, kRock, kRock}));
    EXPECT_TRUE(ember::Log::Contains("StartCardsCfg record 2 is missing"));
}

TEST_F(CardBags, ABagDroppedOnTheBagRowIsNotOpened) {
    Start();
    emberdeck::Card* box = GoldBox(10);
    Buy(box, 1);
    CardFactory* bag = Buy(box, 1);
    ASSERT_NE(bag, nullptr);
    const ember::Vec3 from = bag->Position();
    // Straight up from the bag to y = 2, beyond the table's upper limit, so the move has to be cut
    // short as well as not count as a tap.
    const ember::Vec3 row{from.x, 2.0f, 0};
    engine->input.PointerDown(engine->camera.WorldToScreen(from));
    Frames(1);
    ASSERT_TRUE(bag->isClickDown);
    for (int i = 1; i <= 4; ++i) {
        engine->input.PointerMove(engine->camera.WorldToScreen(from + (row - from) * (i / 4.0f)));
        Frames(1);
    }
    engine->input.PointerUp(engine->camera.WorldToScreen(row));
    Frames(1);
    EXPECT_FALSE(bag->isClickDown);
    EXPECT_FALSE(bag->isClicked);
    EXPECT_TRUE(bag->ActiveSelf());
    EXPECT_LE(bag->Position().y, 1.6f);  // held inside the table
}

// A bag opened high on the table throws nothing up into the HUD's top row: every
// card, and the bar above it, stays under the row's lowest edge.
TEST_F(CardBags, ABagOpenedAtTheTopEdgeThrowsNothingIntoTheTopRow) {
    Start();
    emberdeck::Card* box = GoldBox(10);
    // Both upper corners and the middle, where the bag has the least room around it. Three
    // purchases use 6 of the 10 gold; the first throws the fixed set, the others three rocks each.
    for (float x : {GameConst::gameRegionLeftX, 0.0f, GameConst::gameRegionRightX}) {
        SCOPED_TRACE(x);
        CardFactory* bag = Buy(box, 1);
        ASSERT_NE(bag, nullptr);
        bag->SetPosition({x, GameConst::gameRegionTopY, 0});
        Frames(1);
        Open(bag);
        Run(1);
        // Goes through all the cards on the table, so those thrown in earlier rounds are checked
        // again after later bags have landed theirs around them.
        for (emberdeck::Card* card : CardLifeLogic::Ins->cardsList) {
            EXPECT_LE(card->Position().y, GameConst::gameRegionTopY + 1e-3f);
            EXPECT_LE(card->Position().y + GameConst::cardTopReach, GameConst::hudBottomY);
        }
    }
}

TEST_F(CardBags, TheStartingPackThrowsItsCardsAndTurnsGoldCoinsIntoGold) {
    Start();
    auto* pack = CardFactoryLogic::Ins->startCardFactory;
    ASSERT_TRUE(pack->ActiveSelf());
    EXPECT_EQ(pack->cardsAmountText->text, "3");
    Shot("starting_pack");
    Tap(pack->Position());
    EXPECT_TRUE(pack->isClicked);
    EXPECT_EQ(CountOf(kRock), 1);
    // Just past one 2 s wait. The coin takes no wait of its own: the same throw adds 1 gold and
    // goes on to the stick, which empties the pack. Two cards are counted from three entries.
    Run(2.05f);
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, 1);  // the coin: gold, no card
    EXPECT_EQ(CountOf(kStick), 1);               // straight on to the next id
    EXPECT_FALSE(pack->ActiveSelf());
    EXPECT_EQ(GameDataMgr::Ins->cardsAmount, 2);
}

TEST_F(CardBags, EveryTapOnTheStartingPackThrowsACardAndNoneLandsOnAnother) {
    // Replaces the fixture's pack with twelve real cards and no coin, so the number of cards must
    // equal the number of taps.
    StartCards("4001,4002,4003,4001,4002,4003,4001,4002,4003,4001,4002,4003", "4002");
    Start();
    auto* pack = CardFactoryLogic::Ins->startCardFactory;
    const ember::Vec3 at = pack->Position();
    // Twelve taps 0.7 s apart: each throws the next card without the wait.
    for (int tap = 1; tap <= 12; ++tap) {
        Tap(at);
        // Equality also shows that no timed throw slips in between taps. Twelve cards are out
        // after about 8 s, where waiting would take 22 s.
        EXPECT_EQ(GameDataMgr::Ins->cardsAmount, tap);
        Run(0.7f);
    }
    EXPECT_FALSE(pack->ActiveSelf());
    const auto& cards = CardLifeLogic::Ins->cardsList;
    ASSERT_EQ(cards.size(), 12u);
    for (size_t i = 0; i < cards.size(); ++i) {
        const ember::Vec3 a = cards[i]->Position();
        // Two equal upright cards overlap only when their centres are closer than a card's width
        // and also closer than its height, so being clear in one direction is enough.
        EXPECT_FALSE(std::abs(a.x - at.x) < GameConst::cardSizeX &&
                     std::abs(a.y - at.y) < GameConst::cardSizeY)
            << i << " lies on the pack";
        // Comparing each card only with those before it covers every pair once, 66 for twelve
        // cards.
        for (size_t j = 0; j < i; ++j) {
            const ember::Vec3 b = cards[j]->Position();
            EXPECT_FALSE(std::abs(a.x - b.x) < GameConst::cardSizeX &&
                         std::abs(a.y - b.y) < GameConst::cardSizeY)
                << i << " lies on " << j;
        }
    }
}

}  // namespace
}  // namespace emberdeck::test
