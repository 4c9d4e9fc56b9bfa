// What the benchmarks that lay out a table of their own share: an engine on a
// test data folder and a headless game without a host, in English, whose table
// is shown at once (no start screen in between). Header only: a .cpp in this
// folder would make a benchmark program of its own.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "game/Game.h"

namespace emberdeck::bench {

struct BenchTable {
    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<Game> game;

    // Starts the game on the tables written under dataDir.
    void Start(const std::string& dataDir) {
        ember::Log::SetQuiet(true);
        ember::EngineConfig ec;
        ec.dataDir = dataDir;
        engine = std::make_unique<ember::Engine>(ec);
        GameOptions options;
        options.headless = true;
        options.noHost = true;
        options.language = "English";
        game = std::make_unique<Game>(*engine, options);
        game->stackSceneRoot->SetActive(true);
    }
};

}  // namespace emberdeck::bench
