// Monster doors, the travel shop and reviving, on a small game.
#include <vector>

#include "CombatFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "game/core/CardData.h"
#include "game/core/GameConst.h"
#include "game/core/SpecialCardId.h"
#include "game/rules/combat/MonsterDoorLogic.h"
#include "game/rules/combat/RecoverLifeLogic.h"
#include "game/rules/combat/TravelShopLogic.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/GoldBoxLogic.h"
#include "game/rules/hand/CardDrag.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardRevival.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/platform/GameSdkPanel.h"

namespace emberdeck::test {

namespace {

constexpr int kDoor = SpecialCardId::MonsterDoor;
constexpr int kShop = SpecialCardId::TravelShop;
constexpr int kMonster = 8001;

void DestroyAll(int id) {
    for (Card* c : LiveCardsOf(id))
        CardLifeLogic::Ins->DestroyACardSelf(c);
}

}  // namespace

using Doors = CombatTest;

// Listed years, then every sixth year after the last with the last record.
TEST_F(Doors, DoorsComeInTheListedYearsThenEverySixthYear) {
    Door(1, 3, 1, 1000, "8001%1");
    Door(2, 10, 2, 1000, "8001%1");
    Start();
    std::vector<int> doorYears;
    for (int year = 2; year <= 23; ++year) {
        NextYear();
        ASSERT_EQ(GameTimerMgr::Ins->spendDays, year);
        if (CountOf(kDoor) > 0)
            doorYears.push_back(year);
        DestroyAll(kDoor);
    }
    EXPECT_EQ(doorYears, (std::vector<int>{3, 10, 16, 22}));
}

TEST_F(Doors, ADoorCountsDownWhileTheGameRunsThenLetsOutItsMonsters) {
    struct Case {
        int amount;
        int monsters;
    };
    for (const Case c : {Case{2, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.amount);
        TearDown();
        SetUp();
        Door(1, 2, c.amount, 5, "8001%1");
        Start();
        NextYear();
        ASSERT_EQ(CountOf(kDoor), 1);
        Card* door = LiveCardsOf(kDoor)[0];
        EXPECT_TRUE(CardDrag::IsDisableMove(door));
        Run(2);
        EXPECT_TRUE(door->timerRoot->ActiveSelf());
        GameTimerMgr::Ins->isPause = true;  // the countdown holds
        Run(10);
        EXPECT_EQ(CountOf(kDoor), 1);
        GameTimerMgr::Ins->isPause = false;
        Run(2.5f);
        EXPECT_EQ(CountOf(kDoor), 1);
        Run(1);
        EXPECT_EQ(CountOf(kDoor), 0);
        EXPECT_EQ(CountOf(kMonster), c.monsters);
        for (Card* m : LiveCardsOf(kMonster))
            EXPECT_TRUE(m->isLoopFindPerson);  // each starts hunting
    }
}

// A door from a save: gone in a year without a door, counting anew in a door year.
TEST_F(Doors, ARestoredDoorVanishesOutsideItsYearAndOtherwiseCountsAgain) {
    Door(1, 3, 1, 4, "8001%1");
    Start();
    GameTimerMgr::Ins->spendDays = 4;
    CardLifeLogic::Ins->CreateCardGroupByData({FreshCardData(kDoor, {1, 0, 0})}, true);
    Frames(3);
    EXPECT_EQ(CountOf(kDoor), 0);
    EXPECT_EQ(CountOf(kMonster), 0);

    GameTimerMgr::Ins->spendDays = 3;
    CardLifeLogic::Ins->CreateCardGroupByData({FreshCardData(kDoor, {1, 0, 0})}, true);
    Frames(3);
    ASSERT_EQ(CountOf(kDoor), 1);
    EXPECT_LT(LiveCardsOf(kDoor)[0]->timeProImage->fillAmount, 0.05f);
    Run(4.2f);
    EXPECT_EQ(CountOf(kDoor), 0);
    EXPECT_EQ(CountOf(kMonster), 1);
}

using Shops = CombatTest;

TEST_F(Shops, AShopComesInItsYearsAndLeavesWhenTheNextBegins) {
    Shop(4, 3, 2, 100, "2002%1");
    Start();
    std::vector<int> shopYears;
    for (int year = 2; year <= 11; ++year) {
        NextYear();
        EXPECT_LE(CountOf(kShop), 1);
        if (CountOf(kShop) == 1) {
            shopYears.push_back(year);
            EXPECT_EQ(TravelShopLogic::Ins->card.Get(), LiveCardsOf(kShop)[0]);
        }
    }
    EXPECT_EQ(shopYears, (std::vector<int>{4, 7, 10}));
    // A shop that came back with a continued game leaves too.
    CardLifeLogic::Ins->CreateCardGroupByData({FreshCardData(kShop, {0, 0, 0})}, true);
    NextYear();
    EXPECT_EQ(CountOf(kShop), 0);
}

TEST_F(Shops, ItsChanceIsDrawnEachEligibleYear) {
    Shop(2, 1, 2, 30, "2002%1");
    Start();
    int shops = 0;
    for (int year = 2; year < 202; ++year) {
        NextYear();
        shops += CountOf(kShop);
    }
    EXPECT_NEAR(shops, 60, 20);
}

TEST_F(Shops, TheGoldBoxDroppedOnTheShopBuysOneCard) {
    Shop(2, 1, 3, 100, "2002%1");
    Start();
    NextYear();
    ASSERT_EQ(CountOf(kShop), 1);
    Card* shop = LiveCardsOf(kShop)[0];
    shop->SetPosition({1.5f, 0, 0});
    Card* box = Put(SpecialCardId::GoldBox, {-2, 0, 0});
    GoldBoxLogic::AddGoldAmount(7, false);
    Drop({-2, 0, 0}, {1.5f, 0, 0});
    Run(1);
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, 4);
    EXPECT_EQ(box->goldAmount, 4);
    EXPECT_EQ(CountOf(2002), 1);
    EXPECT_TRUE(box->groupCard == nullptr && shop->childCardsList.empty());
    EXPECT_EQ(CountOf(kShop), 1);  // it stays and sells again
    Drop(box->Position(), {1.5f, 0, 0});
    Run(1);
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, 1);
    EXPECT_EQ(CountOf(2002), 2);
    // One gold is too little: the shop is not outlined and takes nothing, even
    // when an earlier press left it in the box's list (a release on the top row).
    CardDrag::Ins->willStackRootCardList.emplace_back(shop);
    ember::Log::Clear();
    Drop(box->Position(), {1.5f, 0, 0});
    Run(1);
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, 1);
    EXPECT_EQ(CountOf(2002), 2);
    EXPECT_TRUE(ember::Log::Errors().empty());  // the shop never heard of it
    // Should such a box reach the shop all the same, it is put aside unspent.
    EXPECT_TRUE(TravelShopLogic::Ins->BuyCard(box, shop));
    Run(1);
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, 1);
    EXPECT_EQ(CountOf(2002), 2);
    EXPECT_EQ(ember::Log::Errors().size(), 1u);
}

using Revive = CombatTest;

// A dead card brings back the kind it remembers (a card made without a
// record remembers the settler); reviving everyone brings each back where it died.
TEST_F(Revive, ADeadCardBringsBackTheKindItRemembers) {
    Start();
    CardData special;
    special.id = SpecialCardId::DiePerson;
    special.pos = {-2, 0, 0};
    special.diePersonId = 1001;
    Card* dead = CardLifeLogic::Ins->CreateCardGroupByData({special}, true);
    CardRevival::Do_RecoverLife(dead, {2, 0, 0});
    Run(1);
    EXPECT_EQ(CountOf(SpecialCardId::DiePerson), 0);
    ASSERT_EQ(CountOf(1001), 1);
    EXPECT_EQ(LiveCardsOf(1001)[0]->blood, 10);
    EXPECT_NEAR(LiveCardsOf(1001)[0]->Position().x, 2, 2.0f);  // beside the altar's place

    special.diePersonId = 0;
    CardLifeLogic::Ins->CreateCardGroupByData({special}, true);
    special.diePersonId = 1001;
    special.pos = {3, 1, 0};
    CardLifeLogic::Ins->CreateCardGroupByData({special}, true);
    CardRevival::RecoverAllLifes();
    Run(1);
    EXPECT_EQ(CountOf(SpecialCardId::DiePerson), 0);
    EXPECT_EQ(CountOf(1000), 1);
    EXPECT_EQ(CountOf(1001), 2);
}

}  // namespace emberdeck::test

namespace emberdeck::test {

// The dead card dropped on the altar opens the gate; closed, nothing changes;
// paid, the person it remembers comes back by the altar. A dead card with a
// card on it offers no revival.
TEST_F(Revive, TheAltarOffersARevivalThroughTheGate) {
    Start();
    CardData d;
    d.id = SpecialCardId::DiePerson;
    d.pos = {-2, 0, 0};
    d.diePersonId = 1001;
    Card* dead = CardLifeLogic::Ins->CreateCardGroupByData({d}, true);
    Card* altar = Put(SpecialCardId::RecoverLife, {1.5f, 0, 0});
    GameSdkPanel& gate = *GameSdkPanel::Ins;

    Drop({-2, 0, 0}, {1.5f, 0, 0});
    Frames(2);
    ASSERT_TRUE(gate.IsShowing());
    EXPECT_TRUE(GameTimerMgr::Ins->isPause);
    EXPECT_TRUE(altar->childCardsList.empty());  // nothing is stacked
    const ember::Vec3 droppedAt = dead->Position();
    gate.OnClickCloseBtn();
    Run(1);
    EXPECT_FALSE(gate.IsShowing());
    EXPECT_FALSE(GameTimerMgr::Ins->isPause);
    ASSERT_EQ(CountOf(SpecialCardId::DiePerson), 1);
    // Where it was dropped, but for the slow drift of overlapping cards.
    EXPECT_NEAR(dead->Position().x, droppedAt.x, 0.6f);
    EXPECT_TRUE(dead->groupCard == nullptr);
    EXPECT_EQ(CountOf(1001), 0);

    LocalDataMgr::Ins->AddMagicStoneAmount(GameConst::RecoverLifeCostStone);
    Drop(dead->Position(), {1.5f, 0, 0});
    Frames(2);
    ASSERT_TRUE(gate.IsShowing());
    gate.OnClickStoneBtn();
    Run(1);
    EXPECT_EQ(LocalDataMgr::Ins->GetMagicStoneAmount(), 0);
    EXPECT_EQ(CountOf(SpecialCardId::DiePerson), 0);
    ASSERT_EQ(CountOf(1001), 1);
    // It comes out of the altar onto a free place beside it.
    EXPECT_NEAR(LiveCardsOf(1001)[0]->Position().x, 1.5f, 2.0f);
    EXPECT_EQ(CountOf(SpecialCardId::RecoverLife), 1);  // the altar stays

    Card* covered = Stack({SpecialCardId::DiePerson, 4001}, {-2, 1, 0});
    EXPECT_FALSE(RecoverLifeLogic::Ins->Recover(covered, altar));
    Frames(2);
    EXPECT_FALSE(gate.IsShowing());
}

}  // namespace emberdeck::test
