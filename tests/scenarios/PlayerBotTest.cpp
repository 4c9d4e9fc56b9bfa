// The player bot on a laid-out table: the faults it once had, each shown by a small
// table it must set right while it plays.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "ScenarioSession.h"
#include "app/PlayerBot.h"
#include "engine/log/Log.h"
#include "game/config/CardCfg.h"
#include "game/core/CardType.h"
#include "game/table/Card.h"
#include "game/table/CardLifeLogic.h"

namespace fs = std::filesystem;

namespace {

bool IsPerson(const emberdeck::Card* c) {
    return c && c->cfg && c->cfg->cardType == emberdeck::CardType::Person;
}

// Stacks of persons on persons that no house holds: hands standing idle.
int PersonsOnPersons() {
    int n = 0;
    for (const emberdeck::Card* c : emberdeck::CardLifeLogic::Ins->cardsList)
        if (!c->IsDestroyed() && !c->groupCard && IsPerson(c))
            for (const auto& ch : c->childCardsList)
                n += IsPerson(ch.Get()) ? 1 : 0;
    return n;
}

TEST(PlayerBot, PersonsFallenOntoOneAnotherGoBackToWork) {
    ember::Log::SetQuiet(true);
    const fs::path dir =
        fs::temp_directory_path() / ("ember-playerbot-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ostringstream out;
        scenario::Session session(EMBER_DATA_DIR, dir, 1, out);
        // Three settlers in one pile, as a fighter dropped short of a running
        // creature lands on another.
        // Food for the year's meal and a vine to work.
        std::istringstream script(
            "new\nstack 1.5 -1.5 1000 1000 1000\nstack -2 -1.5 2000 2000 2000 2000 2000 2000 "
            "2000 2000\ncard 4002 -3.5 -1.5\nframes 5\n");
        std::string error;
        ASSERT_EQ(session.driver->Run(script, error), 0) << error;
        ASSERT_EQ(PersonsOnPersons(), 2);
        emberdeck::PlayerBot bot(*session.driver, 1);
        ASSERT_TRUE(bot.Play(1, error)) << error;
        ASSERT_EQ(bot.Result().end, "alive after 1 years") << bot.ResultJson(1);
        EXPECT_EQ(PersonsOnPersons(), 0) << bot.ResultJson(1);
    }
    fs::remove_all(dir);
}

}  // namespace
