// Setting up a game: new, continued, and the way back to the start screen.
#include "TableFixture.h"
#include "engine/ui/Canvas.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"
#include "game/view/start/GameMgr.h"
#include "game/view/tutorial/TutorialMgr.h"

namespace emberdeck::test {

namespace {

// A saved game in the given year with one stack whose middle card no longer exists.
void SaveAGame(int year) {
    LocalDataMgr& save = *LocalDataMgr::Ins;
    CardGroup stack;
    // 4999 has no card, so loading this stack must leave it out and close the gap.
    for (int id : {4001, 4999, 4001}) {
        CardData d;
        d.id = id;
        d.pos = {0.5f, 0.5f, 0};
        stack.cardsData.push_back(d);
    }
    CardGroup person;
    CardData p;
    p.id = 1000;
    p.pos = {-1, 0, 0};
    // A value of its own for the person's blood, to show that it is taken from the save.
    p.blood = 3;
    person.cardsData.push_back(p);
    save.groupsCardsData.SaveData({stack, person});
    save.SaveGameDaysAndTimer(year, 0);
}

std::string SavedStack(int index) {
    // Reads the raw text from the store, so a test sees what was really written rather than what
    // loading makes of it.
    return LocalDataMgr::Ins->store.GetString(LD_Card::StackKey(index));
}

}  // namespace

// The lost id 4999 serves as a marker. It is in the save before the game is continued and
// disappears once the rebuilt table is written back, which must happen for year 3 but not for year
// 1.
TEST_F(TableTest, ContinuingAGameRebuildsItsStacksAndSavesOnlyAfterTheFirstYear) {
    for (int year : {1, 3}) {
        SCOPED_TRACE(year);
        TearDown();
        SetUp();
        Boot(BaseContent());
        SaveAGame(year);
        // Must come after SaveAGame, since the start screen takes the continue button and the year
        // from the save.
        GameMgr::Ins->InitShow();
        EXPECT_TRUE(GameMgr::Ins->continueLastBtn->ActiveSelf());
        EXPECT_EQ(GameMgr::Ins->lastGameDay, year);
        const bool hadLostCard = SavedStack(0).find("4999") != std::string::npos;
        ASSERT_TRUE(hadLostCard);

        GameMgr::Ins->StartLastGame();
        const auto& cards = CardLifeLogic::Ins->cardsList;
        ASSERT_EQ(cards.size(), 3u);  // saved order: the stack, then the person
        EXPECT_EQ(StackIds(cards[0]), (std::vector<int>{4001, 4001}));
        EXPECT_EQ(cards[2]->Id(), 1000);
        EXPECT_EQ(cards[2]->blood, 3);
        // Two cards of the stack and the person; the lost one is not counted.
        EXPECT_EQ(GameDataMgr::Ins->cardsAmount, 3);
        EXPECT_EQ(GameDataMgr::Ins->personAmount, 1);
        EXPECT_FALSE(GameMgr::Ins->loginPanel->ActiveSelf());
        ASSERT_NE(StackSceneMgr::Ins->startCardFactory, nullptr);
        // The starting pack exists in a continued game too, but stays hidden, as it belongs to a
        // new one.
        EXPECT_FALSE(StackSceneMgr::Ins->startCardFactory->ActiveSelf());
        // Year 3 is saved at once, as it came back; year 1 is left as it was.
        EXPECT_EQ(SavedStack(0).find("4999") == std::string::npos, year > 1);
    }
}

// Follows one session from new game to start screen to new game. Returning empties the table at
// once but leaves the counters as they were; it is the next StartNewGame that sets them back.
TEST_F(TableTest, ANewGameShowsTheStartingPackAndReturningClearsTheTable) {
    Boot(BaseContent());
    EXPECT_FALSE(GameMgr::Ins->continueLastBtn->ActiveSelf());
    EXPECT_EQ(GameMgr::Ins->lastGameDay, 1);
    GameMgr::Ins->StartNewGame();
    ASSERT_NE(StackSceneMgr::Ins->startCardFactory, nullptr);
    EXPECT_TRUE(StackSceneMgr::Ins->startCardFactory->ActiveSelf());
    EXPECT_TRUE(GameMgr::Ins->stackSceneRoot->ActiveSelf());
    Make(1000, {0, 0, 0});
    Make(2001, {1, 0, 0});
    const int cards = GameDataMgr::Ins->cardsAmount;
    GameMgr::Ins->ReturnToLogin();
    // Lets a frame end, so that the nodes of the destroyed cards have left cardsRoot before its
    // children are counted.
    Step();
    EXPECT_TRUE(CardLifeLogic::Ins->cardsList.empty());
    EXPECT_EQ(StackSceneMgr::Ins->cardsRoot->ChildCount(), 0);
    EXPECT_EQ(GameDataMgr::Ins->cardsAmount, cards);  // counters wait for the next game
    EXPECT_TRUE(GameMgr::Ins->loginPanel->ActiveSelf());
    EXPECT_FALSE(GameMgr::Ins->stackSceneRoot->ActiveSelf());
    GameMgr::Ins->StartNewGame();
    EXPECT_EQ(GameDataMgr::Ins->cardsAmount, 0);
    EXPECT_EQ(GameDataMgr::Ins->cardAmountLimit, 20);
}

// The same call is made twice and only the tutorial flag differs. While the tutorial shows, the
// save of year 4 must survive; without it, starting a new game removes the saved year.
TEST_F(TableTest, ANewGameFromTheTutorialKeepsTheSavedGame) {
    Boot(BaseContent());
    SaveAGame(4);
    TutorialMgr::Ins->isShowing = true;
    GameMgr::Ins->StartNewGame();
    // The save holds two stacks, so an empty list proves that they were left alone and not loaded.
    EXPECT_TRUE(CardLifeLogic::Ins->cardsList.empty());  // nothing saved is loaded
    EXPECT_TRUE(LocalDataMgr::Ins->IsSavedGameDays());
    EXPECT_EQ(LocalDataMgr::Ins->GetGameDays(), 4);
    TutorialMgr::Ins->isShowing = false;
    GameMgr::Ins->StartNewGame();
    EXPECT_FALSE(LocalDataMgr::Ins->IsSavedGameDays());
}

}  // namespace emberdeck::test
