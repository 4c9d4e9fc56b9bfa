// A small table for production tests: a throw-away data dir with the few cards
// and recipe rows a test writes, the game built on it, stacks put down as a saved
// game would put them (so the stack rules start their work), and time driven by
// the headless fixed step.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common/GameTestKit.h"
#include "../config/CfgFixture.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/Game.h"
#include "game/config/CfgMgr.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/view/tutorial/TutorialMgr.h"

namespace emberdeck::test {

constexpr float kStep = 1.0f / 60;  // the headless fixed step
constexpr float kSlack = 0.1f;      // a few frames either side of an expected moment

// A card row of the given id; IsCanStack off so outputs never join a pile.
std::string Card(int id, int sellGold = 1, int blood = 0, int provideFood = 0);

class ProductionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Content, written before Start().
    void Cards(const std::vector<std::string>& rows);
    void Rows(const char* table, const std::vector<std::string>& rows) {
        cfg.WriteShared(table, Array(rows));
    }
    // Builds the engine and the game on the written content.
    void Start();

    // A stack of these ids (root first) at pos, put down like a restored stack:
    // laid out and matched by the stack rules.
    emberdeck::Card* Stack(const std::vector<int>& ids, ember::Vec3 pos = {0, 0, 0});
    // Advances the game by whole fixed steps.
    void Run(float seconds);
    float Now() const { return now_; }
    // Live cards of an id.
    int CountOf(int id) const;
    std::vector<emberdeck::Card*> CardsOf(int id) const;
    bool BarShown(const emberdeck::Card* c) const;
    float BarFill(const emberdeck::Card* c) const;
    void SetClockPause(bool pause) { GameTimerMgr::Ins->isPause = pause; }

    CfgFixture cfg;
    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<Game> game;
    // Managers the game does not make yet (made here only while it lacks them).
    std::vector<std::shared_ptr<void>> owned;

    int Smokes() const;  // small smokes shown so far

private:
    float now_ = 0;
};

}  // namespace emberdeck::test
