// A whole game on the shipped data with an in-memory store, started on a new
// game, for the idea panels, the encyclopedia and the card info panel; time
// runs by the headless fixed step.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../common/GameTestKit.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/Game.h"
#include "game/config/CfgMgr.h"
#include "game/view/start/GameMgr.h"

namespace emberdeck::test {

class IdeaGame : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override { ember::Log::Clear(); }
    void TearDown() override {
        game.reset();
        engine.reset();
        ember::Log::Clear();
    }
    // The start screen in language, or a new game on the table.
    void Start(const std::string& language = "English", bool newGame = true) {
        game.reset();  // a test may start more than once: the old game goes first
        engine.reset();
        ember::EngineConfig ec = TestEngineConfig(EMBER_DATA_DIR);
        ec.saveDir = saveDir;  // empty: an in-memory store that ends with the engine
        engine = std::make_unique<ember::Engine>(ec);
        game = StartTestGame(*engine, language);
        Frames(2);
        ASSERT_TRUE(game->InMainScene());
        if (newGame) {
            GameMgr::Ins->StartNewGame();
            Frames(2);
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            game->Frame(kStep);
    }
    void Run(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }
    // A card put on the table as a restored one.
    Card* Put(int id, ember::Vec3 pos = {0, -1, 0}) {
        return CardLifeLogic::Ins->CreateCardGroupByData({FreshCardData(id, pos)}, true);
    }
    // The first tree entry in table order that an idea card teaches, and that idea.
    std::pair<int, int> TaughtEntry(size_t skip = 0) const {
        for (int idea : CfgMgr::Instance->ideaCardIdList) {
            const int entry = CfgMgr::Instance->cardCfgDic.Find(idea)->Priority;
            if (CfgMgr::Instance->cardTreeCfgDic.ContainsKey(entry) && skip-- == 0)
                return {entry, idea};
        }
        return {0, 0};
    }

    std::unique_ptr<ember::Engine> engine;
    std::unique_ptr<Game> game;
    std::string saveDir;  // set for a save that outlives one run
};

}  // namespace emberdeck::test
