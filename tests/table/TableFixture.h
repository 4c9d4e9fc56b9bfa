// A headless game on a small content written by the test: a temp data folder with
// every table (most of them empty), an engine with an in-memory store and the
// null audio device, and helpers that press, drag and release the one pointer at
// world positions through the engine's input routing.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/Game.h"
#include "game/rules/table/Card.h"

namespace emberdeck::test {

// One table row: JSON key -> text value.
using Row = std::map<std::string, std::string>;

struct Content {
    std::vector<Row> cards, manHigh, manLow, notMan, combine, combineDestroy, travelShop, cardTree,
        autoMade, tasks, doors;

    // A card row; every numeric field as text.
    Content& Card(int id, bool canStack = false, int sellGold = 1, int provideFood = 0,
                  int costFood = 0, int blood = 0, int priority = 0);
    Content& ManHigh(int id, int needPerson, const std::string& borrowList, const std::string& pool,
                     int outAmount = 1, float space = 10);
    Content& ManLow(int id, int borrow, const std::string& pool, int outAmount = 1,
                    float space = 10);
    Content& NotMan(int id, int maker, const std::string& matList, int outCard, int outAmount = 1,
                    float wait = 10);
    Content& Combine(int id, const std::string& idList, int newId, float wait = 10);
    Content& CombineDestroy(int id, const std::string& cardList, const std::string& newCard);
    Content& TravelShop(int id, int costGold);
    // A monster door of the year that lets out nothing for a long while: a door
    // laid on the table in that year stays there.
    Content& Door(int id, int year);
    Content& Task(int id, int type, int target = 0, int value = 1);

    // Writes every table under dir/Cfg.
    void Write(const std::string& dir) const;
};

// The base content: a person 1000 (and 1001), the baby, food, stackable and plain
// resources, a building, an animal and the animal house, a monster, an idea, and
// the special cards the rules name.
Content BaseContent();

class TableTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the game on content (BaseContent() unless a test calls it itself first)
    // and starts a new game with an empty table.
    void StartGame(const Content& content);
    void StartGame() { StartGame(BaseContent()); }
    // Builds the game on content and stops at the start screen.
    void Boot(const Content& content);

    void Step(int frames = 1);
    void StepSeconds(float seconds);

    // The pointer, at world positions on the table.
    void Press(ember::Vec3 world);
    void DragTo(ember::Vec3 world, int steps = 4);
    void Release();
    // Press on from, drag to to, release; waits long enough before the press and for
    // the drop's slide to end after it.
    void DragAndDrop(ember::Vec3 from, ember::Vec3 to);

    emberdeck::Card* Make(int id, ember::Vec3 pos);
    // A stack laid out like a saved one: ids root first.
    emberdeck::Card* MakeStack(const std::vector<int>& ids, ember::Vec3 pos);
    std::vector<int> StackIds(const emberdeck::Card* root) const;

    std::string dataDir_;
    std::unique_ptr<ember::Engine> engine_;
    std::unique_ptr<Game> game_;
    ember::Vec3 pointer_{};
    static constexpr float kDt = 1.0f / 60.0f;
};

}  // namespace emberdeck::test
