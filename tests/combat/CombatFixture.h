// A small game for fights: a throw-away data dir with a few fighters whose
// values a test sets, their death rows, the whole game built on it and a new game
// started on an empty table; time by the headless fixed step and the pointer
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

// One fighter's row: hit points, seconds between strikes, damage "a,b" or "0", hit chance.
struct Fighter {
    int id;
    int blood = 10;
    float attackSpeed = 1;
    std::string damage = "1,1";
    float hitPercent = 100;
    int costFood = 0;
};

class CombatTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Content, before Start(): the fighters (persons 1000, 1001, the animal 7001 and
    // the monster 8001 have defaults) and death rows ("ID" card id, seed list, draws).
    void Set(const Fighter& f);
    void DeathRow(int id, const std::string& outIdList, int outAmount);
    void NoDeathRow(int id);
    // A monster door record and the travel shop's record.
    void Door(int id, int year, int amount, float waitTime, const std::string& seed);
    void Shop(int beginYear, int spaceYear, int costGold, float chance, const std::string& seed);
    void Start();
    // The next year begins, as the new-year panel begins it.
    void NextYear();

    emberdeck::Card* Put(int id, ember::Vec3 pos);
    emberdeck::Card* Stack(const std::vector<int>& ids, ember::Vec3 pos);
    void Frames(int n);
    void Run(float seconds);
    bool RunUntil(const std::function<bool()>& pred, float seconds);
    int CountOf(int id) const;

    // The pointer at table positions.
    void Press(ember::Vec3 world);
    void DragTo(ember::Vec3 world);
    void Release();
    void Drop(ember::Vec3 from, ember::Vec3 to);

    CfgFixture cfg;
    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<Game> game;
    std::vector<Fighter> fighters;
    std::vector<std::pair<int, std::string>> deathRows;  // id, row json
    std::vector<std::string> doorRows;
    std::string shopRow;

private:
    ember::Vec3 pointer_{};
};

}  // namespace emberdeck::test
