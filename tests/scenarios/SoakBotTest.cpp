// The soak bot's own checks: a try to leave that meets the year's end in its very
// frame is a refusal the game rightly gives, not a broken rule.
#include <gtest/gtest.h>

#include <sstream>

#include "ScenarioSession.h"
#include "app/SoakBot.h"
#include "engine/log/Log.h"
#include "engine/store/TempFolder.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/view/start/SettingPanel.h"

namespace {

TEST(SoakBotChecks, LeavingInTheFrameTheYearEndsIsARefusal) {
    ember::Log::SetQuiet(true);
    // Either way of leaving (the key or the button) may be drawn: try a few bots.
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        const ember::TempFolder folder("ember-soakbot");
        std::ostringstream out;
        scenario::Session session(EMBER_DATA_DIR, folder.Path(), seed, out);
        std::istringstream script("new\nframes 3\n");
        std::string error;
        ASSERT_EQ(session.driver->Run(script, error), 0) << error;
        auto* timer = emberdeck::GameTimerMgr::Ins;
        ASSERT_TRUE(timer);
        // The next frame ends the year.
        timer->countCurYearTime = timer->OneYearSeconds - 0.001f;
        emberdeck::SoakBot bot(*session.driver, seed);
        EXPECT_TRUE(bot.LeaveAndContinue(error)) << error;
        EXPECT_EQ(bot.Stats().refused, 1);
        EXPECT_FALSE(emberdeck::SettingPanel::Ins && emberdeck::SettingPanel::Ins->IsShowing());
    }
    ember::Log::SetQuiet(false);
}

}  // namespace
