// What the whole-game test fixtures share: the engine and game set-up of a test
// run, card rows for a test's own card table, cards put down as a saved game would
// put them, the live cards of an id, and pictures of the screen to look at.
// Header only: a .cpp in this folder would make a test program of its own.
#pragma once

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../config/CfgFixture.h"
#include "engine/Engine.h"
#include "engine/backend/Platform.h"
#include "game/Game.h"
#include "game/config/CfgMgr.h"
#include "game/core/CardData.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"

namespace emberdeck::test {

// An engine on dataDir with the seed every test run uses.
inline ember::EngineConfig TestEngineConfig(const std::string& dataDir) {
    ember::EngineConfig ec;
    ec.dataDir = dataDir;
    ec.seed = 7;
    return ec;
}

// A game with no window and no host that skips the splash, on a 1920x1080 screen
// (the reference size, so a reference position is a pixel).
inline std::unique_ptr<Game> StartTestGame(ember::Engine& engine, const std::string& language) {
    engine.camera.pixelWidth = 1920;
    engine.camera.pixelHeight = 1080;
    GameOptions options;
    options.headless = true;
    options.noHost = true;
    options.splashSeconds = 0;
    options.language = language;
    return std::make_unique<Game>(engine, options);
}

// Runs n game frames of step seconds.
inline void RunGameFrames(Game& game, float step, int n) {
    for (int i = 0; i < n; ++i)
        game.Frame(step);
}

// Runs the game for about seconds of game time in frames of step seconds.
inline void RunGameSeconds(Game& game, float step, float seconds) {
    RunGameFrames(game, step, static_cast<int>(std::lround(seconds / step)));
}

// Runs the game frames of step seconds until pred holds (true) or seconds have
// passed (then pred's answer at the end).
inline bool RunGameUntil(Game& game, float step, const std::function<bool()>& pred, float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / step));
    for (int i = 0; i < frames; ++i) {
        if (pred())
            return true;
        game.Frame(step);
    }
    return pred();
}

// One card of a test's card table; IsCanStack off so outputs never join a pile.
struct CardSpec {
    int id;
    int sellGold = 1;
    int provideFood = 0;
    int costFood = 0;
    int priority = 0;
    int blood = 0;
};

inline std::string CardRowOf(const CardSpec& c) {
    return Row({{"ID", std::to_string(c.id)},
                {"IsCanStack", "0"},
                {"Priority", std::to_string(c.priority)},
                {"Name", "card " + std::to_string(c.id)},
                {"Class", "1"},
                {"SellGold", std::to_string(c.sellGold)},
                {"ProvideFood", std::to_string(c.provideFood)},
                {"CostFood", std::to_string(c.costFood)},
                {"Blood", std::to_string(c.blood)},
                {"AttackSpeed", "0"},
                {"DamageRange", "0"},
                {"HitPercent", "0"},
                {"Desc", ""}});
}

// A fresh card of id at pos as a save holds it: full life and food from its record.
inline CardData FreshCardData(int id, ember::Vec3 pos) {
    CardData d;
    d.id = id;
    d.pos = pos;
    d.diePersonId = 1000;
    if (auto c = CfgMgr::Instance->cardCfgDic.Find(id)) {
        d.blood = c->Blood;
        d.provideFood = c->ProvideFood;
    }
    return d;
}

// The cards of an id still on the table.
inline std::vector<emberdeck::Card*> LiveCardsOf(int id) {
    std::vector<emberdeck::Card*> out;
    for (emberdeck::Card* c : CardLifeLogic::Ins->cardsList)
        if (c && !c->IsDestroyed() && c->Id() == id)
            out.push_back(c);
    return out;
}

// The screen as it is drawn now, written as name.png into the temporary folder
// `folder`; its path, or empty without a renderer (the picture is only skipped).
// The headless renderer is made once per test program, on the first dataDir.
inline std::string Screenshot(ember::Engine& engine, const std::string& dataDir,
                              const std::string& folder, const std::string& name) {
    static std::unique_ptr<ember::Platform> platform;
    if (!platform)
        platform = ember::CreateHeadlessPlatform(1920, 1080, 60, dataDir);
    if (!platform)
        return "";
    const auto dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (name + ".png")).string();
    platform->GetRenderer().Draw(engine.world, engine.camera);
    platform->GetRenderer().Screenshot(path);
    return path;
}

}  // namespace emberdeck::test
