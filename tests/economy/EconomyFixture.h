// A small game for the year cycle and the economy: a throw-away data dir with the
// few cards, bags and words a test writes, the whole game built on it and a new
// game started, time driven by the headless fixed step, and the pointer driven
// through the real input routing.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../common/GameTestKit.h"
#include "../config/CfgFixture.h"
#include "engine/Engine.h"
#include "game/Game.h"

namespace emberdeck {
class Card;
}

namespace emberdeck::test {

constexpr float kStep = 1.0f / 60;

std::string BagRow(int id, int needGold, int taskAmount, const std::string& normal,
                   int normalAmount, const std::string& special = "0", int specialAmount = 0);

class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Content, written before Start(). The words the panels show are written by Start.
    void Cards(const std::vector<CardSpec>& cards);
    void Bags(const std::vector<std::string>& rows);
    void StartCards(const std::string& pack, const std::string& firstBag);
    // Builds the engine and the game and starts a new game.
    void Start();

    emberdeck::Card* Make(int id, ember::Vec3 pos);
    void Run(float seconds);
    void Frames(int n);
    // Runs until pred holds (true) or seconds pass (false).
    bool RunUntil(const std::function<bool()>& pred, float seconds);
    // Ends the year now: the clock reaches the year's length in the next frame.
    void EndYear();
    int CountOf(int id) const;
    std::vector<emberdeck::Card*> CardsOf(int id) const;
    // A tap through the real input routing at a table position.
    void Tap(ember::Vec3 world);
    void Shot(const std::string& name);

    CfgFixture cfg;
    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<Game> game;
    std::vector<std::string> words;
    std::vector<std::string> bagRows;
    std::string startCardsPack = "4001";
    std::string startCardsFirstBag = "4001";  // empty: no record 2
};

}  // namespace emberdeck::test
