// The table's particle effects: the smoke puff, the gold burst and the mark of a
// strike spread out from where they start, fade, and are gone after their time;
// their dice are their own, so a puff never moves the rules' random stream.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Graphic.h"
#include "game/Game.h"
#include "game/kit/EffectMgr.h"
#include "game/view/start/GameMgr.h"

namespace emberdeck::test {
namespace {

class EffectLook : public ::testing::Test {
protected:
    void SetUp() override {
        ember::Log::SetQuiet(true);
        engine_ = std::make_unique<ember::Engine>(ember::EngineConfig{EMBER_DATA_DIR, "", 3});
        engine_->camera.pixelWidth = 1280;
        engine_->camera.pixelHeight = 720;
        GameOptions options;
        options.splashSeconds = 0;
        options.headless = true;
        options.language = "English";
        game_ = std::make_unique<Game>(*engine_, options);
        Step(2);
        GameMgr::Ins->StartNewGame();
        Step(2);
    }
    void Step(int n) {
        for (int i = 0; i < n; ++i)
            game_->Frame(1.0f / 60);
    }
    // How far apart the effect's particles lie (world units, widest span), and how
    // many still show.
    static float Spread(ember::Node* effect, int& showing) {
        float lo = 1e9f, hi = -1e9f;
        showing = 0;
        for (ember::Node* p : effect->Children()) {
            auto* g = dynamic_cast<ember::Graphic*>(p);
            if (g && g->color.a > 0.02f)
                ++showing;
            lo = std::min(lo, p->Position().x);
            hi = std::max(hi, p->Position().x);
        }
        return hi - lo;
    }
    std::unique_ptr<ember::Engine> engine_;
    std::unique_ptr<Game> game_;
};

TEST_F(EffectLook, EachEffectSpreadsFadesAndGoes) {
    EffectMgr& fx = *EffectMgr::Ins;
    ember::Random before = engine_->random;
    struct Case {
        const char* name;
        ember::Ref<ember::Node> effect;
    } cases[] = {
        {"smoke", fx.ShowSmokeEffect({-2, 0, 0}, false)},
        {"gold", fx.ShowGoldEffect({0, -1, 0})},
        {"hit", fx.ShowHitEffect({2, 0, 0}, 3)},
    };
    ember::Random after = engine_->random;
    EXPECT_EQ(after.Next(), before.Next()) << "an effect drew from the rules' dice";
    std::vector<float> start;
    for (Case& c : cases) {
        int showing = 0;
        start.push_back(Spread(c.effect.Get(), showing));
        EXPECT_GE(showing, 8) << c.name;
    }
    Step(15);
    ember::Offscreen out(1280, 720, EMBER_DATA_DIR);
    out.Draw(engine_->world, engine_->camera);
    std::filesystem::create_directories("render-out");
    EXPECT_TRUE(out.Save("render-out/effects.png"));
    for (size_t i = 0; i < std::size(cases); ++i) {
        int showing = 0;
        ASSERT_TRUE(cases[i].effect) << cases[i].name;
        EXPECT_GT(Spread(cases[i].effect.Get(), showing), start[i] + 0.1f) << cases[i].name;
    }
    Step(120);
    for (Case& c : cases)
        EXPECT_FALSE(c.effect) << c.name << " is still on the table";
}

}  // namespace
}  // namespace emberdeck::test
