// Gold and selling: the selling phase of a year end, sales on the sell button
// (the card's centre patch wholly on it), unsellable stacks, and the HUD counters.
#include "EconomyFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/SellCardsLogic.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/view/economy/EatFoodPanel.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/economy/NewYearPanel.h"
#include "game/view/economy/SellMoreCardPanel.h"
#include "game/view/platform/TimeToRestPanel.h"

namespace emberdeck::test {
namespace {

// Checks how cards turn into gold, both when the year's end demands it and when the player chooses
// to sell. Most tests place a card or stack at the sell button and call SellCardsLogic directly;
// the drag test reaches the same sale through pointer input. The results are read back from the
// gold and card totals, the HUD texts and the panels. Ref handles show whether a card outlived its
// sale, since a raw pointer to a sold card must not be used.
constexpr int kPerson = 1000;
constexpr int kRock = 4001;
constexpr int kStick = 4002;  // sells for 2
constexpr int kTwig = 4003;   // sells for 0
constexpr int kRelic = 5001;  // cannot be sold

class Selling : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The second value is the price in gold. A price of 0 still sells, as the twig does, while
        // -1 blocks the sale.
        Cards({{kPerson, 0}, {kRock, 1}, {kStick, 2}, {kTwig, 0}, {kRelic, -1}});
        Start();
    }
    GameUIMgr& Ui() { return *GameUIMgr::Ins; }
    ember::Vec3 SellPos() { return Ui().sellBtn->Position(); }
    // A stack of ids (root first) laid out as a saved one would be.
    emberdeck::Card* Stack(const std::vector<int>& ids, ember::Vec3 pos) {
        std::vector<CardData> list;
        for (int id : ids) {
            CardData d;
            d.id = id;
            d.pos = pos;
            d.diePersonId = 1000;
            list.push_back(d);
        }
        // The whole list goes in as one group, so the first id becomes the root and the last one
        // lies on top.
        return CardLifeLogic::Ins->CreateCardGroupByData(list, true);
    }
};

TEST_F(Selling, TwentyOneCardsOverTheLimitOfTwentyHoldTheYearUntilOneIsSold) {
    Make(kPerson, {-3, -1, 0});
    std::vector<emberdeck::Card*> rocks;
    // One person and 20 rocks make 21 cards, one over the limit; the starting pack does not count
    // towards it. The rocks lie 0.3 apart, from x = -3 to x = 2.7.
    for (int i = 0; i < 20; ++i)
        rocks.push_back(Make(kRock, {-3.0f + 0.3f * i, 0.5f, 0}));
    ASSERT_EQ(GameDataMgr::Ins->cardsAmount, 21);
    ASSERT_EQ(GameDataMgr::Ins->cardAmountLimit, 20);
    EXPECT_EQ(Ui().cardsAmountText->text, "21/20");
    EXPECT_EQ(Ui().cardsAmountText->color, GameUIMgr::kWarnColor);

    EndYear();
    Frames(2);
    Run(3.2f);  // announcement; no eater, so the meal ends at once
    auto& sell = *Ui().sellMoreCardPanel;
    ASSERT_TRUE(sell.root->ActiveSelf());
    EXPECT_TRUE(YearMeal::Ins->isSellingCards);
    EXPECT_TRUE(GameTimerMgr::Ins->isPause);
    EXPECT_TRUE(sell.gameMaskRegions->ActiveSelf());
    EXPECT_EQ(sell.tipsText->text, "1 cards too many");
    EXPECT_EQ(sell.sellText->text, "Sell 1 cards");
    // Five more seconds show that no timer ends the phase: the panel stays and the day count stays
    // at 1.
    Run(5);
    Shot("selling_phase");
    EXPECT_TRUE(sell.root->ActiveSelf());  // the phase waits for the player
    EXPECT_EQ(GameTimerMgr::Ins->spendDays, 1);

    // The card is put on the button without a drag, as TrySell looks at where the root lies. No
    // frame runs between the sale and the checks below, so the sale itself has to update the
    // counter, close this panel and open the new-year one.
    rocks[0]->SetPosition(SellPos());
    bool sold = false;
    ASSERT_TRUE(SellCardsLogic::Ins->TrySell(rocks[0], sold));
    EXPECT_TRUE(sold);
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, 1);
    EXPECT_EQ(Ui().cardsAmountText->text, "20/20");
    EXPECT_EQ(Ui().cardsAmountText->color, ember::Color::Black());  // at the limit is fine
    EXPECT_FALSE(sell.root->ActiveSelf());
    EXPECT_FALSE(sell.gameMaskRegions->ActiveSelf());
    ASSERT_TRUE(Ui().newYearPanel->root->ActiveSelf());
    EXPECT_TRUE(YearMeal::Ins->isSellingCards);  // until the new-year panel closes
    // Long enough for the new-year notice to close by itself, which moves the day count from 1 to
    // 2.
    Run(2.2f);
    EXPECT_FALSE(YearMeal::Ins->isSellingCards);
    EXPECT_EQ(GameTimerMgr::Ins->spendDays, 2);
    // The break offer of the new year holds the clock until it is answered.
    ASSERT_TRUE(TimeToRestPanel::Ins->IsShowing());
    EXPECT_TRUE(GameTimerMgr::Ins->isPause);
    TimeToRestPanel::Ins->Refuse();
    EXPECT_FALSE(GameTimerMgr::Ins->isPause);
}

TEST_F(Selling, AStackSellsForAllItsCardsAndLeavesItsPersons) {
    emberdeck::Card* root = Stack({kRock, kStick, kTwig, kPerson}, SellPos());
    // The person is last in the list and so at the back of the children. The handle is taken
    // before the sale because the root, and its list with it, is gone afterwards.
    ember::Ref<emberdeck::Card> person(root->childCardsList.back().Get());
    bool sold = false;
    EXPECT_TRUE(SellCardsLogic::Ins->TrySell(root, sold));
    EXPECT_TRUE(sold);
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, 3);  // 1 + 2 + 0, the person's 0
    EXPECT_EQ(CountOf(kRock) + CountOf(kStick) + CountOf(kTwig), 0);
    ASSERT_TRUE(person);
    // The person's stack was sold from under it, so it must no longer point to a group.
    EXPECT_FALSE(person->groupCard);
}

TEST_F(Selling, OnlyASellableStackWhollyOnTheButtonIsSold) {
    // Half sizes of the button and of a card's centre patch, in world units.
    auto halfSize = [](const ember::RectNode* r) {
        // Corners 0 and 2 are diagonally opposite, so half their difference gives half the width
        // and half the height.
        ember::Vec3 c[4];
        r->WorldCorners(c);
        return ember::Vec2{(c[2].x - c[0].x) / 2, (c[2].y - c[0].y) / 2};
    };
    const ember::Vec2 button = halfSize(Ui().sellBtn);
    // This card is made only to measure its patch and is cleared again before the cases run.
    emberdeck::Card* probe = Make(kRock, {3, -1, 0});
    const ember::Vec2 patch = halfSize(probe->smallRegionTrans);
    CardLogic::ClearGroupCards(probe, true);
    // The furthest offset to the right that still fits, less a margin of 0.01. With half widths of
    // 1.0 and 0.3, say, it is 0.69 and the patch ends at 0.99; the case that adds 0.02 ends at
    // 1.01, just over the edge.
    const float inside = button.x - patch.x - 0.01f;
    struct Case {
        const char* what;
        std::vector<int> ids;
        ember::Vec3 offset;
        bool sells;
    };
    const Case cases[] = {
        {"centred", {kRock}, {0, 0, 0}, true},
        {"patch half off the left edge", {kRock}, {-button.x, 0, 0}, false},
        {"patch just inside the right edge", {kRock}, {inside, 0, 0}, true},
        {"patch just over the right edge", {kRock}, {inside + 0.02f, 0, 0}, false},
        {"patch over the bottom edge", {kRock}, {0, -button.y, 0}, false},
        {"an unsellable card on top", {kStick, kRelic}, {0, 0, 0}, false},
        {"an unsellable root", {kRelic}, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        emberdeck::Card* root = Stack(c.ids, SellPos() + c.offset);
        ember::Ref<emberdeck::Card> ref(root);
        // Gold adds up over the cases, so a refused sale is compared with the amount just before
        // it, not with zero.
        const int goldBefore = GameDataMgr::Ins->goldAmount;
        EXPECT_EQ(SellCardsLogic::Ins->IsCardGroupCanSell(root), c.sells) << c.what;
        // Starts as the opposite of the expected answer, so the check fails unless TrySell writes
        // the flag on both paths.
        bool sold = !c.sells;
        EXPECT_EQ(SellCardsLogic::Ins->TrySell(root, sold), c.sells) << c.what;
        EXPECT_EQ(sold, c.sells) << c.what;
        EXPECT_EQ(bool(ref), !c.sells) << c.what;
        if (!c.sells) {
            EXPECT_EQ(GameDataMgr::Ins->goldAmount, goldBefore) << c.what;
            // A refused stack is still on the table and would lie under the next case. After a
            // sale root points to a destroyed card, so only this branch may touch it.
            CardLogic::ClearGroupCards(root, true);
        }
    }
}

TEST_F(Selling, DraggingACardOntoTheSellButtonSellsItAndPulsesTheButtonOnTheWay) {
    emberdeck::Card* stick = Make(kStick, {-3, -1, 0});
    ember::Ref<emberdeck::Card> ref(stick);
    Run(0.5f);  // past the press spacing
    const ember::Vec3 from = stick->Position(), to = SellPos();
    engine->input.PointerDown(engine->camera.WorldToScreen(from));
    Frames(1);
    // Ten moves with a frame after each let the drag logic follow the card; the last one, at
    // 10/10, lands exactly on the button's centre.
    for (int i = 1; i <= 10; ++i) {
        engine->input.PointerMove(engine->camera.WorldToScreen(from + (to - from) * (i / 10.0f)));
        Frames(1);
    }
    // The pulse and the preview belong to the hover, so they are checked before the release, which
    // ends both.
    EXPECT_TRUE(SellCardsLogic::Ins->sellBtnAni.Enabled());
    EXPECT_EQ(SellCardsLogic::Ins->sellBtnAni.State(), PulseAnimator::kScale);
    // Held over the bag, the bag shows over the card with what the card fetches.
    EXPECT_TRUE(SellCardsLogic::Ins->IsSalePreviewShown());
    EXPECT_EQ(SellCardsLogic::Ins->SalePreviewText(), "+2 🪙");
    engine->input.PointerUp(engine->camera.WorldToScreen(to));
    Frames(1);
    EXPECT_FALSE(SellCardsLogic::Ins->IsSalePreviewShown());
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, 2);
    EXPECT_EQ(Ui().goldAmountText->text, "2");
    EXPECT_FALSE(SellCardsLogic::Ins->sellBtnAni.Enabled());
}

TEST_F(Selling, TheFoodCounterTurnsOrangeWhenShortAndBlackWhenEnough) {
    EXPECT_EQ(Ui().foodAmountText->color, ember::Color::Black());
    EXPECT_EQ(Ui().foodImage->text, Ui().foodSprites[0]);
    // No card is made here: one person who needs 2 is added straight to the totals, giving 0/2.
    GameDataMgr::Ins->AddPersonAmount(1, 2);
    EXPECT_EQ(Ui().foodAmountText->text, "0/2");
    EXPECT_EQ(Ui().foodAmountText->color, GameUIMgr::kWarnColor);
    EXPECT_FLOAT_EQ(Ui().foodAmountText->outlineColor.a, GameUIMgr::kOutlineAlpha);
    EXPECT_EQ(Ui().foodImage->text, Ui().foodSprites[1]);
    // 2 food against a need of 2 counts as enough, so the warning goes at equality, just as 0/0
    // was black at the start.
    GameDataMgr::Ins->AddFoodAmount(2);
    EXPECT_EQ(Ui().foodAmountText->color, ember::Color::Black());
    EXPECT_EQ(Ui().foodImage->text, Ui().foodSprites[0]);
}

}  // namespace
}  // namespace emberdeck::test
