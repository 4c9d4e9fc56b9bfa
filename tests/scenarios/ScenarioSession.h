// One Game on the headless backend, made as the program makes it for --script,
// with its driver: what the scenario runner and the driver's own tests play on.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

#include "app/ScriptDriver.h"
#include "engine/Engine.h"
#include "engine/backend/Platform.h"
#include "engine/store/SqliteStore.h"
#include "game/Game.h"

namespace scenario {

// One Game on the headless backend, as the program makes it for --script.
struct Session {
    // withTutorial: the run starts as a player's own launch does; otherwise as the
    // program with --skip-tutorial, on the start screen.
    // hostOn: the desktop's own host answers (its five-second advert screen);
    // otherwise the host is off, as with --no-host.
    Session(const std::filesystem::path& data, const std::filesystem::path& save, uint64_t seed,
            std::ostream& out, bool withTutorial = false, bool hostOn = false) {
        platform = ember::CreateHeadlessPlatform(1280, 720, 60, data.string());
        engine = std::make_unique<ember::Engine>(
            ember::EngineConfig{data.string(), save.string(), seed},
            std::make_unique<ember::SqliteStore>((save / "emberdeck.db").string()),
            platform->CreateAudio());
        emberdeck::GameOptions options;
        options.noHost = !hostOn;
        options.headless = true;
        options.splashSeconds = 0;
        options.tutorial =
            withTutorial ? emberdeck::TutorialLaunch::Auto : emberdeck::TutorialLaunch::Skip;
        game = std::make_unique<emberdeck::Game>(*engine, options);
        driver = std::make_unique<emberdeck::ScriptDriver>(*engine, *game, *platform, out);
    }
    ~Session() {
        driver.reset();
        game.reset();
        engine.reset();
        platform.reset();
    }
    std::unique_ptr<ember::Platform> platform;
    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<emberdeck::Game> game;
    std::unique_ptr<emberdeck::ScriptDriver> driver;
};

}  // namespace scenario
