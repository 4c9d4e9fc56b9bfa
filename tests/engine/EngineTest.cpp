// The engine as a whole: one instance reachable while it lives, destruction wired to
// routines, tweens and bodies, and a scene torn down while the services still exist.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/store/MemoryStore.h"

using namespace ember;

namespace {

Routine Forever(int& steps) {
    while (true) {
        ++steps;
        co_await NextFrame{};
    }
}

// A scene object that talks to the engine on its way out, as game objects do.
struct Farewell : Node {
    Body* body = nullptr;
    ~Farewell() override {
        Engine* e = Engine::Ins;
        e->physics.DestroyBody(body);
        e->Store().SetInt("farewells", e->Store().GetInt("farewells") + 1);
        e->tweens.KillAll(this);
    }
};

}  // namespace

TEST(Engine, DestroyingANodeEndsItsRoutinesTweensAndBodies) {
    Engine engine(EngineConfig{});
    EXPECT_EQ(Engine::Ins, &engine);
    Node* card = engine.world.Root()->AddChild<Node>("card");
    int steps = 0;
    RoutineHandle h = engine.routines.Start(card, Forever(steps));
    Tween t = engine.tweens.LocalMove(card, {1, 0, 0}, 1);
    engine.physics.CreateBody(card, "Card");
    engine.world.Destroy(card);
    EXPECT_FALSE(engine.routines.IsRunning(h));
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(engine.physics.BodyCount(), 0);
    engine.routines.StepAll();
    engine.tweens.StepAll(0.1f, 0.1f);
    engine.physics.Step(0.1f);
    engine.world.EndFrame();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(engine.routines.Count(), 0);
    EXPECT_EQ(engine.tweens.Count(), 0);
}

TEST(Engine, TheSceneIsTornDownWhileTheServicesStillExist) {
    auto store = std::make_unique<MemoryStore>();
    MemoryStore* raw = store.get();
    {
        Engine engine(EngineConfig{}, std::move(store));
        for (int i = 0; i < 3; ++i) {
            auto* f = engine.world.Root()->AddChild<Farewell>();
            f->body = engine.physics.CreateBody(f, "Card");
            engine.tweens.LocalMove(f, {1, 1, 0}, 5);
        }
        EXPECT_EQ(&engine.Store(), raw);
        engine.Store().SetInt("farewells", 0);
        engine.world.Clear();
        EXPECT_EQ(engine.Store().GetInt("farewells"), 3);
        engine.world.Root()->AddChild<Farewell>()->body = nullptr;
    }  // the last one says farewell from the engine's destructor
    EXPECT_EQ(Engine::Ins, nullptr);
}

TEST(Engine, TwoStreamsOfRandomnessFromOneSeed) {
    EngineConfig config;
    config.seed = 77;
    Engine a(config);
    int first = a.random.Range(0, 1000000);
    int cosmetic = a.cosmetic.Range(0, 1000000);
    Engine b(config);
    EXPECT_EQ(b.random.Range(0, 1000000), first);
    EXPECT_EQ(b.cosmetic.Range(0, 1000000), cosmetic);
    EXPECT_NE(first, cosmetic);
}
