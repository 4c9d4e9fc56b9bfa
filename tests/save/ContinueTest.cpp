// Continuing a saved game on the real table: the stacks come back in saved order
// with their hit points, food left, the dead person's name and the gathering a
// pile remembers; the year resumes at its saved time with the saved gold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/store/KeyValueStore.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/Game.h"
#include "game/GameSaveLinks.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/start/GameMgr.h"

namespace emberdeck {
namespace {

CardData Saved(int id, ember::Vec3 pos, int blood = 0, int food = 0) {
    CardData c;
    c.id = id;
    c.pos = pos;
    c.blood = blood;
    c.provideFood = food;
    c.diePersonId = 1000;
    return c;
}

class ContinueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ember::Log::SetQuiet(true);
        engine = std::make_unique<ember::Engine>(ember::EngineConfig{EMBER_DATA_DIR, "", 7});
        GameOptions options;
        options.headless = true;
        options.splashSeconds = 0;
        game = std::make_unique<Game>(*engine, options);
        for (int i = 0; i < 3; ++i)
            game->Frame(1.0f / 60);
    }
    void TearDown() override {
        game.reset();
        engine.reset();
        ember::Log::SetQuiet(false);
    }
    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<Game> game;
};

TEST_F(ContinueTest, ASavedGameComesBackAsItWasSaved) {
    ASSERT_TRUE(GameMgr::Ins && CardLifeLogic::Ins && GameTimerMgr::Ins && LocalDataMgr::Ins);
    GameMgr::Ins->StartNewGame();
    // An empty table of our own: the starting pack is not part of this game.
    for (Card* c : std::vector<Card*>(CardLifeLogic::Ins->cardsList))
        CardLifeLogic::Ins->DestroyACardSelf(c);
    game->Frame(1.0f / 60);

    CardData dead = Saved(0, {-2, 1, 0});
    dead.diePersonId = 1003;
    CardData pile = Saved(4000, {2, -1, 0});
    pile.lowMadeCfgId = 2;
    pile.lowRemainAmount = 1;
    CardLifeLogic::Ins->CreateCardGroupByData({Saved(1000, {-3, -1, 0}, 4)}, true);
    CardLifeLogic::Ins->CreateCardGroupByData({dead}, true);
    CardLifeLogic::Ins->CreateCardGroupByData({pile}, true);
    CardLifeLogic::Ins->CreateCardGroupByData(
        {Saved(2001, {0, 0.5f, 0}, 0, 3), Saved(2001, {0, 0, 0}, 0, 4), Saved(2001, {}, 0, 1)},
        true);
    GameTimerMgr::Ins->spendDays = 3;
    GameTimerMgr::Ins->countCurYearTime = 61.5f;
    GameDataMgr::Ins->goldAmount = 12;
    const std::vector<CardGroup> before = TableStacks();
    ASSERT_EQ(before.size(), 4u);
    ASSERT_TRUE(LocalDataMgr::Ins->SaveGameData());

    GameMgr::Ins->ReturnToLogin();
    EXPECT_TRUE(CardLifeLogic::Ins->cardsList.empty());
    EXPECT_EQ(GameMgr::Ins->lastGameDay, 3);
    GameMgr::Ins->StartLastGame();

    const std::vector<CardGroup> after = TableStacks();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        ASSERT_EQ(after[i].cardsData.size(), before[i].cardsData.size()) << i;
        for (size_t j = 0; j < before[i].cardsData.size(); ++j) {
            const CardData& a = after[i].cardsData[j];
            const CardData& b = before[i].cardsData[j];
            EXPECT_EQ(a.id, b.id) << i << "/" << j;
            EXPECT_EQ(a.blood, b.blood) << i << "/" << j;
            EXPECT_EQ(a.provideFood, b.provideFood) << i << "/" << j;
            EXPECT_EQ(a.diePersonId, b.diePersonId) << i << "/" << j;
            EXPECT_EQ(a.lowMadeCfgId, b.lowMadeCfgId) << i << "/" << j;
            EXPECT_EQ(a.lowRemainAmount, b.lowRemainAmount) << i << "/" << j;
            EXPECT_NEAR(a.pos.x, b.pos.x, 0.001f) << i << "/" << j;
            EXPECT_NEAR(a.pos.y, b.pos.y, 0.001f) << i << "/" << j;
        }
    }
    EXPECT_EQ(after[1].cardsData[0].diePersonId, 1003);
    EXPECT_EQ(after[2].cardsData[0].lowMadeCfgId, 2);
    EXPECT_EQ(GameTimerMgr::Ins->spendDays, 3);
    EXPECT_FLOAT_EQ(GameTimerMgr::Ins->countCurYearTime, 61.5f);
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, 12);
}

// A save changed by hand (or by a fault) holds numbers the game cannot play: they
// are held to what it can, logged, and sums on top of them stop at the end of int.
TEST_F(ContinueTest, SavedNumbersOutOfRangeAreHeldAndSumsDoNotWrap) {
    ASSERT_TRUE(GameMgr::Ins && GameTimerMgr::Ins && LocalDataMgr::Ins && GameDataMgr::Ins);
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int year;
        int gold;
        float timer;
        int food;
        int heldYear;
        int heldGold;
        float heldTimer;
        int heldFood;
    };
    const float year = GameTimerMgr::Ins->OneYearSeconds;
    for (const Case& c : {
             Case{kMax, kMax, -1e9f, kMax, 100000, 1000000000, 0, 1000000},
             Case{-5, kMin, std::nanf(""), -7, 1, 0, 0, 0}, Case{0, -1, 1e9f, 3, 1, 0, year, 3},
             Case{4, 9, 30, 2, 4, 9, 30, 2},  // a sound save is taken as it is
         }) {
        SCOPED_TRACE(c.year);
        ember::Log::Clear();
        ember::KeyValueStore& store = LocalDataMgr::Ins->store;
        store.SetInt("P1_GameDays", c.year);
        store.SetInt("P1_GoldAmount", c.gold);
        store.SetFloat("P1_LastCountTimer", c.timer);
        store.SetString("P1_GroupCard_0",
                        "id:2001;pos:0.000,0.000,0.000;provideFood:" + std::to_string(c.food) +
                            ";blood:" + std::to_string(c.food));
        store.Save();
        GameMgr::Ins->InitShow();
        GameMgr::Ins->StartLastGame();
        EXPECT_EQ(GameTimerMgr::Ins->spendDays, c.heldYear);
        EXPECT_EQ(GameDataMgr::Ins->goldAmount, c.heldGold);
        EXPECT_FLOAT_EQ(GameTimerMgr::Ins->countCurYearTime, c.heldTimer);
        Card* food = nullptr;
        for (Card* card : CardLifeLogic::Ins->cardsList)
            if (card->Id() == 2001)
                food = card;
        ASSERT_TRUE(food);
        EXPECT_EQ(food->provideFood, c.heldFood);
        EXPECT_EQ(GameDataMgr::Ins->foodAmount, c.heldFood) << "the counter counts what is left";
        EXPECT_EQ(food->blood, std::clamp(c.food, -1000000, 1000000));
        EXPECT_EQ(ember::Log::Contains("is outside"), c.heldYear != c.year || c.heldGold != c.gold)
            << "what is held is logged";

        // The clock runs on from where it was held, and a sale on the fullest purse
        // stays the fullest purse.
        const float before = GameTimerMgr::Ins->countCurYearTime;
        for (int i = 0; i < 3; ++i)
            game->Frame(1.0f / 60);
        if (before < year) {
            EXPECT_GT(GameTimerMgr::Ins->countCurYearTime, before);
        }
        GameDataMgr::Ins->goldAmount = kMax;
        GameDataMgr::Ins->AddGoldAmount(5);
        EXPECT_EQ(GameDataMgr::Ins->goldAmount, kMax);
        GameDataMgr::Ins->foodAmount = kMax;
        GameDataMgr::Ins->AddFoodAmount(c.heldFood + 1);
        EXPECT_EQ(GameDataMgr::Ins->foodAmount, kMax);
        GameMgr::Ins->ReturnToLogin();
    }
    // The last year there is still ends into the next one without wrapping round.
    GameTimerMgr::Ins->spendDays = kMax;
    GameTimerMgr::Ins->GotoNextYear();
    EXPECT_EQ(GameTimerMgr::Ins->spendDays, kMax);
}

}  // namespace
}  // namespace emberdeck
