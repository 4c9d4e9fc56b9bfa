// The table's light over the year: the felt warms and darkens as the year runs
// out, the last minute is written on the table, and a new year lights it anew.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/kit/TableLight.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/start/GameMgr.h"

namespace emberdeck::test {
namespace {

float Brightness(ember::Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

TEST(TableLight, TheFeltWarmsAndDarkensAsTheYearRunsOut) {
    float lastLight = 2, lastWarmth = -2;
    for (float filled : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const ember::Color c = TableLight::FeltAt(filled);
        EXPECT_LT(Brightness(c), lastLight) << filled;
        EXPECT_GT(c.r - c.b, lastWarmth) << filled;
        lastLight = Brightness(c);
        lastWarmth = c.r - c.b;
    }
    EXPECT_EQ(Brightness(TableLight::FeltAt(-1)), Brightness(TableLight::FeltAt(0)));
    EXPECT_EQ(Brightness(TableLight::FeltAt(3)), Brightness(TableLight::FeltAt(1)));
}

// A new game on the shipped tables, headless, stepped a frame at a time.
class TableLightInAGame : public ::testing::Test {
protected:
    TableLightInAGame() {
        ember::Log::SetQuiet(true);
        options_.splashSeconds = 0;
        options_.headless = true;
        options_.language = "English";
        game_ = std::make_unique<Game>(engine_, options_);
        Step(2);
        GameMgr::Ins->StartNewGame();
        Step(2);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            game_->Frame(1.0f / 60);
    }

private:
    ember::Engine engine_{ember::EngineConfig{EMBER_DATA_DIR, "", 3}};
    GameOptions options_;
    std::unique_ptr<Game> game_;
};

TEST_F(TableLightInAGame, TheLastMinuteIsWrittenOnTheTableUntilTheYearEnds) {
    ASSERT_NE(TableLight::Ins, nullptr);
    EXPECT_FALSE(TableLight::Ins->ShowsLastMinute());

    GameTimerMgr& clock = *GameTimerMgr::Ins;
    clock.countCurYearTime = clock.OneYearSeconds - 61;
    Step(120);
    EXPECT_TRUE(TableLight::Ins->ShowsLastMinute());
    EXPECT_EQ(TableLight::Ins->warning->text, "One minute left in the year!");

    clock.GotoNextYear();
    Step(2);
    EXPECT_FALSE(TableLight::Ins->ShowsLastMinute());
}

// Once the year has run out its meal is announced: the table no longer says that a
// minute is left, and the year's clock shows it full.
TEST_F(TableLightInAGame, TheWarningGoesWhenTheYearRunsOut) {
    GameTimerMgr& clock = *GameTimerMgr::Ins;
    clock.countCurYearTime = clock.OneYearSeconds - 61;
    Step(120);
    ASSERT_TRUE(TableLight::Ins->ShowsLastMinute());

    clock.countCurYearTime = clock.OneYearSeconds - 0.1f;
    Step(30);
    EXPECT_EQ(clock.countCurYearTime, 0) << "the year did not run out";
    EXPECT_FALSE(TableLight::Ins->ShowsLastMinute());
    ASSERT_NE(GameUIMgr::Ins, nullptr);
    EXPECT_EQ(GameUIMgr::Ins->timerProgress->fillAmount, 1);
}

}  // namespace
}  // namespace emberdeck::test
