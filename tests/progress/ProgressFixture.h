// A small game for tasks and achievements: a throw-away data dir with a few
// cards and the task, achievement and word rows a test writes, the whole game
// built on it, and a new game started. Time goes by the headless fixed step.
#pragma once

#include <gtest/gtest.h>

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

// The cards every test may make.
constexpr int kPerson = 1000, kGrape = 2000, kMeat = 2001, kHouse = 3002, kWood = 4001;
constexpr int kForest = 6000, kSlug = 8001, kBat = 8002, kIdea = 10101;

class ProgressTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Content, written before Start().
    std::vector<std::string> tasks, taskGroups, achieves, achieveGroups, rewards;
    std::vector<std::string> bags;
    std::string language = "English";
    // Builds the engine and the game; a new game is started unless onLogin.
    void Start(bool onLogin = false);
    void NewGame();
    void Continue();
    void ReturnToLogin();

    emberdeck::Card* Make(int id, ember::Vec3 pos = {0, 0, 0});
    void Frames(int n);
    void Run(float seconds);
    void Tutorial(bool on);
    // Draws the frame and writes it as a PNG under the temp folder.
    std::string Shot(const std::string& name);

    CfgFixture cfg{{"Arabic"}};
    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<Game> game;
};

}  // namespace emberdeck::test
