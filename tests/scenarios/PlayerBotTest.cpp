// The player bot on a laid-out table: the faults it once had, each shown by a small
// table it must set right while it plays.
#include <gtest/gtest.h>
#include <filesystem>
#include <sstream>

#include "ScenarioSession.h"
#include "app/GreedyBot.h"
#include "app/PlayerBot.h"
#include "engine/log/Log.h"
#include "engine/store/TempFolder.h"
#include "game/config/CardCfg.h"
#include "game/core/CardType.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/GoldBoxLogic.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/view/platform/GameSdkPanel.h"
#include "game/view/platform/RewardAdScreen.h"
#include "game/view/platform/TimeToRestPanel.h"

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

// Children lying alone, outside any house: they never grow up.
int ChildrenOutsideAHouse() {
    int n = 0;
    for (const emberdeck::Card* c : emberdeck::CardLifeLogic::Ins->cardsList)
        n += !c->IsDestroyed() && c->Id() == 1 && !c->groupCard && c->childCardsList.empty();
    return n;
}

struct Fault {
    const char* what;
    const char* table;  // laid out beside food for the year's meal and a vine to work
    int (*count)();
};

// Each fault is on the table when the bot takes it over, and gone within the year.
TEST(PlayerBot, SetsRightWhatItOnceLeftStanding) {
    ember::Log::SetQuiet(true);
    const Fault faults[] = {
        // as a fighter dropped short of a running creature lands on another
        {"three settlers in one pile", "stack 1.5 -1.5 1000 1000 1000\n", PersonsOnPersons},
        {"a child beside a free house", "card 1000 1.5 -1.5\ncard 1 3 -1.5\ncard 3002 3 0.5\n",
         ChildrenOutsideAHouse},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        const ember::TempFolder folder("ember-playerbot");
        const fs::path& dir = folder.Path();
        {
            std::ostringstream out;
            scenario::Session session(EMBER_DATA_DIR, dir, 1, out);
            std::istringstream script(std::string("new\n") + f.table +
                                      "stack -2 -1.5 2000 2000 2000 2000 2000 2000 2000 2000\n"
                                      "card 4002 -3.5 -1.5\nframes 5\n");
            std::string error;
            ASSERT_EQ(session.driver->Run(script, error), 0) << error;
            ASSERT_GT(f.count(), 0);
            emberdeck::PlayerBot bot(*session.driver, 1);
            ASSERT_TRUE(bot.Play(1, error)) << error;
            ASSERT_EQ(bot.Result().end, "alive after 1 years") << bot.ResultJson(1);
            EXPECT_EQ(f.count(), 0) << bot.ResultJson(1);
        }
    }
}

// With the host on, the break offer's advert is the desktop's five-second screen
// over the offer: the bot waits it out instead of pressing the covered offer.
TEST(PlayerBot, WaitsOutTheAdvertItAskedFor) {
    ember::Log::SetQuiet(true);
    const ember::TempFolder folder("ember-playerbot");
    std::ostringstream out;
    scenario::Session session(EMBER_DATA_DIR, folder.Path(), 1, out, false, true);
    std::istringstream script(
        "new\nstack -2 -1.5 2000 2000 2000 2000\ncard 4002 -3.5 -1.5\n"
        "frames 5\n");
    std::string error;
    ASSERT_EQ(session.driver->Run(script, error), 0) << error;
    emberdeck::GameTimerMgr::Ins->spendDays = 2;
    emberdeck::TimeToRestPanel::Ins->Show();
    ASSERT_TRUE(emberdeck::TimeToRestPanel::Ins->IsShowing());
    emberdeck::PlayerBot bot(*session.driver, 1);
    ASSERT_TRUE(bot.Play(3, error)) << error;
    EXPECT_FALSE(emberdeck::TimeToRestPanel::Ins->IsShowing());
    EXPECT_FALSE(emberdeck::RewardAdScreen::Ins->IsShowing());
}

// The break offer can come up over an advert gate already open: the bot answers the
// offer on top, then the gate, and plays on (it once failed on the covered gate).
TEST(PlayerBot, AnswersTheBreakOfferOverAGate) {
    ember::Log::SetQuiet(true);
    const ember::TempFolder folder("ember-playerbot");
    std::ostringstream out;
    scenario::Session session(EMBER_DATA_DIR, folder.Path(), 1, out);
    std::istringstream script(
        "new\ncard 1000 1.5 -1.5\nstack -2 -1.5 2000 2000 2000 2000\ncard 4002 -3.5 -1.5\n"
        "frames 5\n");
    std::string error;
    ASSERT_EQ(session.driver->Run(script, error), 0) << error;
    emberdeck::GameSdkPanel::Ins->Show(emberdeck::ADType::RefreshCard, [] {});
    emberdeck::GameTimerMgr::Ins->spendDays = 2;
    emberdeck::TimeToRestPanel::Ins->Show();
    ASSERT_TRUE(emberdeck::GameSdkPanel::Ins->IsShowing());
    ASSERT_TRUE(emberdeck::TimeToRestPanel::Ins->IsShowing());
    emberdeck::PlayerBot bot(*session.driver, 1);
    ASSERT_TRUE(bot.Play(3, error)) << error;
    EXPECT_EQ(bot.Result().end, "alive after 3 years") << bot.ResultJson(1);
    EXPECT_FALSE(emberdeck::GameSdkPanel::Ins->IsShowing());
}

int CardsOf(int id) {
    int n = 0;
    for (const emberdeck::Card* c : emberdeck::CardLifeLogic::Ins->cardsList)
        n += !c->IsDestroyed() && c->Id() == id;
    return n;
}

// Gold the bags leave over goes to the pedlar's cart while it stands: the tuned
// bot with its food safe and gold to spare buys from it.
TEST(PlayerBot, SpendsSpareGoldAtThePedlar) {
    ember::Log::SetQuiet(true);
    const ember::TempFolder folder("ember-playerbot");
    std::ostringstream out;
    scenario::Session session(EMBER_DATA_DIR, folder.Path(), 1, out);
    std::istringstream script(
        "new\ncard 3 -3 -1\ncard 8 2 0.5\ncard 1000 1.5 -1.5\n"
        "stack -2 -1.5 2000 2000 2000 2000 2000 2000\ncard 4002 -3.5 -1.5\nframes 5\n");
    std::string error;
    ASSERT_EQ(session.driver->Run(script, error), 0) << error;
    emberdeck::GoldBoxLogic::AddGoldAmount(40, false);
    const int gold = emberdeck::CardLifeLogic::Ins->goldBoxCard->goldAmount;
    emberdeck::PlayerBot bot(*session.driver, 1);
    ASSERT_TRUE(bot.Play(1, error)) << error;
    EXPECT_LT(emberdeck::CardLifeLogic::Ins->goldBoxCard->goldAmount, gold - 10)
        << bot.ResultJson(1);
}

// A settlement of two with its house, planks, stones, wheat and a hearth takes the bread
// chain to its end: it builds a mill, mills the wheat and bakes the flour into bread.
TEST(PlayerBot, BakesBreadFromItsOwnMill) {
    ember::Log::SetQuiet(true);
    const ember::TempFolder folder("ember-playerbot");
    std::ostringstream out;
    scenario::Session session(EMBER_DATA_DIR, folder.Path(), 1, out);
    std::istringstream script(
        "new\ncard 1000 1.5 -1.5\ncard 1000 2.5 -1.5\ncard 3002 -3 0.8\n"
        "card 3000 -1.5 0.8\nstack 0 0.8 4005 4005\n"
        "stack 1.5 0.8 5004 5004 5004\nstack 3 0.8 4012 4012 4012\n"
        "stack -2 -1.5 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000\n"
        "card 4002 -3.5 -1.5\nframes 5\n");
    std::string error;
    ASSERT_EQ(session.driver->Run(script, error), 0) << error;
    emberdeck::PlayerBot bot(*session.driver, 1);
    ASSERT_TRUE(bot.Play(2, error)) << error;
    const auto& seen = bot.Result().seen;
    for (int id : {3006, 5009, 2008})
        EXPECT_TRUE(seen.count(id)) << "card " << id << ": " << bot.ResultJson(1);
}

// Over the card limit at the year's end, the planks the mill is to be built of are kept
// and places nobody explores go first: a part of the next building is worth more.
TEST(PlayerBot, KeepsThePartsOfItsNextBuildingAtTheSale) {
    ember::Log::SetQuiet(true);
    const ember::TempFolder folder("ember-playerbot");
    std::ostringstream out;
    scenario::Session session(EMBER_DATA_DIR, folder.Path(), 1, out);
    std::string table =
        "new\ncard 1000 1.5 -1.5\ncard 1000 2.5 -1.5\ncard 1000 3.2 -1.5\ncard 3002 -3 0.8\n"
        "card 3002 -3 -0.5\nstack 1.5 0.8 5004 5004 5004\n"
        "stack -2 -1.5 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000\n";
    for (int i = 0; i < 10; ++i)
        table += "card 6000 " + std::to_string(-3.2 + 0.7 * i) + " -2.6\n";
    std::istringstream script(table + "frames 5\n");
    std::string error;
    ASSERT_EQ(session.driver->Run(script, error), 0) << error;
    emberdeck::PlayerBot bot(*session.driver, 1);
    ASSERT_TRUE(bot.Play(1, error)) << error;
    EXPECT_TRUE(CardsOf(3006) == 1 || CardsOf(5004) == 3)
        << CardsOf(5004) << " planks left: " << bot.ResultJson(1);
}

// Over the card limit at the year's end, with the coming meal on the table, the stones the
// mill is to be built of are kept and the food beyond the meal goes: stone is slow to come
// by, and without the mill there is no bread.
TEST(PlayerBot, KeepsTheMillsStonesBeforeSpareFoodAtTheSale) {
    ember::Log::SetQuiet(true);
    const ember::TempFolder folder("ember-playerbot");
    std::ostringstream out;
    scenario::Session session(EMBER_DATA_DIR, folder.Path(), 1, out);
    std::string table =
        "new\ncard 1000 1.5 -1.5\ncard 1000 2.5 -1.5\ncard 1000 3.2 -1.5\n"
        "card 4005 1.5 0.8\ncard 4005 2.5 0.8\n"
        "stack -2 -1.5 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000 "
        "2000 2000\n";
    for (int i = 0; i < 8; ++i)
        table += "card 3002 " + std::to_string(-3.2 + 0.8 * i) + " -2.6\n";
    std::istringstream script(table + "frames 5\n");
    std::string error;
    ASSERT_EQ(session.driver->Run(script, error), 0) << error;
    emberdeck::PlayerBot bot(*session.driver, 1);
    ASSERT_TRUE(bot.Play(1, error)) << error;
    EXPECT_EQ(CardsOf(4005), 2) << bot.ResultJson(1);
}

// A settlement of three with its houses, three wood and a twine puts up the animal pen,
// though a person with two of the wood on it would cut a plank and with the twine and
// one wood would make a bow; then its two hens go into the pen to breed.
TEST(PlayerBot, BuildsTheAnimalPenAndBreedsInIt) {
    ember::Log::SetQuiet(true);
    const ember::TempFolder folder("ember-playerbot");
    std::ostringstream out;
    scenario::Session session(EMBER_DATA_DIR, folder.Path(), 1, out);
    std::istringstream script(
        "new\ncard 1000 1.5 -1.5\ncard 1000 2.5 -1.5\ncard 1000 3.2 -1.5\ncard 3002 -3 0.8\n"
        "card 3002 -3 -0.5\ncard 4001 0 0.8\ncard 4001 1 0.8\ncard 4001 2 0.8\n"
        "card 5002 3 0.8\ncard 7000 -1 -2.6\ncard 7000 0 -2.6\n"
        "stack -2 -1.5 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000 2000\n"
        "card 4002 -3.5 -1.5\nframes 5\n");
    std::string error;
    ASSERT_EQ(session.driver->Run(script, error), 0) << error;
    emberdeck::PlayerBot bot(*session.driver, 1);
    ASSERT_TRUE(bot.Play(1, error)) << error;
    EXPECT_EQ(CardsOf(3011), 1) << bot.ResultJson(1);
    EXPECT_TRUE(bot.Result().made.count(7000)) << bot.ResultJson(1);
}

// A sapling is planted in free soil, where it grows into an old tree that gives wood
// for good, instead of lying about until it is sold for nothing.
TEST(PlayerBot, PlantsASaplingForItsWood) {
    ember::Log::SetQuiet(true);
    const ember::TempFolder folder("ember-playerbot");
    std::ostringstream out;
    scenario::Session session(EMBER_DATA_DIR, folder.Path(), 1, out);
    std::istringstream script(
        "new\ncard 1000 1.5 -1.5\ncard 4003 2.5 0.8\ncard 4015 -1 0.8\n"
        "stack -2 -1.5 2000 2000 2000 2000 2000 2000 2000 2000\ncard 4002 -3.5 -1.5\nframes 5\n");
    std::string error;
    ASSERT_EQ(session.driver->Run(script, error), 0) << error;
    ASSERT_EQ(CardsOf(4000), 0);
    emberdeck::PlayerBot bot(*session.driver, 1);
    ASSERT_TRUE(bot.Play(1, error)) << error;
    EXPECT_EQ(CardsOf(4015), 0) << bot.ResultJson(1);
    EXPECT_TRUE(bot.Result().seen.count(4000)) << bot.ResultJson(1);
}

// The greedy player with two settlers and what a house takes (two planks, two
// stones): within its first year it builds the house and pairs them in it.
TEST(GreedyBot, BuildsAHouseAndRaisesAChildInIt) {
    ember::Log::SetQuiet(true);
    const ember::TempFolder folder("ember-greedybot");
    std::ostringstream out;
    scenario::Session session(EMBER_DATA_DIR, folder.Path(), 1, out);
    std::istringstream script(
        "new\ncard 1000 1.5 -1.5\ncard 1000 2.5 -1.5\nstack 3 0.5 5004 5004\n"
        "stack -1 0.5 4005 4005\nstack -2 -1.5 2000 2000 2000 2000 2000 2000 2000 2000\n"
        "frames 5\n");
    std::string error;
    ASSERT_EQ(session.driver->Run(script, error), 0) << error;
    ASSERT_EQ(CardsOf(3002), 0);
    emberdeck::GreedyBot bot(*session.driver, 1);
    ASSERT_TRUE(bot.Play(1, error)) << error;
    EXPECT_EQ(bot.Result().end, "alive after 1 years") << bot.ResultJson(1);
    EXPECT_GE(CardsOf(3002), 1) << bot.ResultJson(1);
    EXPECT_GE(CardsOf(1) + CardsOf(1000), 3) << bot.ResultJson(1);
    EXPECT_NE(bot.ResultJson(1).find("\"player\":\"greedy\""), std::string::npos);
}

// Over the card limit at the year's end, with a warding circle cheaper than the iron
// lying about: the greedy player sells the iron and keeps the circle, which is what
// holds six of the places (sold, it shrank the table and the sale never ended).
TEST(GreedyBot, KeepsItsWardingCircleWhenTheTableIsFull) {
    ember::Log::SetQuiet(true);
    const ember::TempFolder folder("ember-greedybot");
    std::ostringstream out;
    scenario::Session session(EMBER_DATA_DIR, folder.Path(), 1, out);
    std::string table =
        "new\ncard 1000 1.5 -1.5\ncard 1000 2.5 -1.5\ncard 5 -3 0.8\n"
        "stack -2 -1.5 2000 2000 2000 2000 2000 2000 2000 2000\nstack 0 0.8";
    for (int i = 0; i < 24; ++i)
        table += " 5005";
    std::istringstream script(table + "\nframes 5\n");
    std::string error;
    ASSERT_EQ(session.driver->Run(script, error), 0) << error;
    ASSERT_EQ(CardsOf(5), 1);
    emberdeck::GreedyBot bot(*session.driver, 1);
    ASSERT_TRUE(bot.Play(1, error)) << error;
    EXPECT_EQ(bot.Result().end, "alive after 1 years") << bot.ResultJson(1);
    EXPECT_EQ(CardsOf(5), 1) << bot.ResultJson(1);
    EXPECT_LT(CardsOf(5005), 24) << bot.ResultJson(1);
}

}  // namespace
