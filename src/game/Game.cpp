// The composition root (see Game.h).
#include "game/Game.h"

#include "engine/Engine.h"

namespace emberdeck {

Game* Game::Ins = nullptr;

Game::Game(ember::Engine& e, GameOptions o) : engine(e), options(std::move(o)) { Ins = this; }

Game::~Game() {
    if (Ins == this) Ins = nullptr;
}

void Game::Frame(float realDelta) {
    engine.clock.Advance(realDelta);
    engine.input.Dispatch();
    engine.world.UpdateAll();
    engine.physics.Step(engine.clock.DeltaTime());
    engine.routines.StepAll();
    engine.tweens.StepAll(engine.clock.DeltaTime(), engine.clock.UnscaledDeltaTime());
    engine.world.EndFrame();
}

}  // namespace emberdeck
