// The year cycle and economy test game (see EconomyFixture.h).
#include "EconomyFixture.h"

#include <cmath>
#include <filesystem>

#include "engine/backend/Platform.h"
#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/view/start/GameMgr.h"

namespace emberdeck::test {

// Turns a test's choice of cards, bags and packs into config tables, boots the whole game on them
// and steps it by hand. Cards writes its table at once, while Bags and StartCards only store their
// values until Start writes them, so all three must be called before Start. After that the frame
// helpers advance the game in fixed steps, and the tests read its state through the game's
// singletons.
std::string BagRow(int id, int needGold, int taskAmount, const std::string& normal,
                   int normalAmount, const std::string& special, int specialAmount) {
    return Row({{"ID", std::to_string(id)},
                {"Name", "bag " + std::to_string(id)},
                {"NeedGold", std::to_string(needGold)},
                {"TaskAmount", std::to_string(taskAmount)},
                {"NormalOutList", normal},
                {"NormalOutAmount", std::to_string(normalAmount)},
                {"SpecialList", special},
                {"SpecialAmount", std::to_string(specialAmount)}});
}

void EconomyTest::SetUp() {
    ember::Log::SetQuiet(true);
    ember::Log::Clear();
}

void EconomyTest::TearDown() {
    // The game was built on a reference to this engine, so it has to go while the engine still
    // exists.
    game.reset();
    engine.reset();
    ember::Log::Clear();
}

// The second value of a CardSpec is the sale price, and -1 marks a card that cannot be sold. Ids 0
// and 3 are added here, so a test's own list leaves them out.
void EconomyTest::Cards(const std::vector<CardSpec>& cards) {
    std::vector<std::string> rows;
    // The special cards every game needs: the dead person and the gold box.
    rows.push_back(CardRowOf({0, -1}));
    rows.push_back(CardRowOf({3, -1}));
    for (const CardSpec& c : cards)
        rows.push_back(CardRowOf(c));
    cfg.WriteLanguage("English", CfgTables::Card, Array(rows));
}

void EconomyTest::Bags(const std::vector<std::string>& rows) {
    bagRows = rows;
}

void EconomyTest::StartCards(const std::string& pack, const std::string& firstBag) {
    startCardsPack = pack;
    startCardsFirstBag = firstBag;
}

void EconomyTest::Start() {
    // The digits in these words are samples that the panels replace: with one card too many, "Sell
    // 2 cards" shows as "Sell 1 cards".
    cfg.WriteLanguage(
        "English", CfgTables::UIWord,
        Array({WordRow(28, "Year 1"), WordRow(110, "Paused"), WordRow(111, "End of year 1"),
               WordRow(112, "Time to eat"), WordRow(113, "Year 2 begins"),
               WordRow(114, "2 cards too many"), WordRow(115, "Sell 2 cards"),
               WordRow(116, "Game over"), WordRow(117, "You lasted 3 years"), WordRow(118, "Back"),
               WordRow(119, "Revive"), WordRow(125, "Not enough stones")}));
    cfg.WriteLanguage("English", CfgTables::CardBag, Array(bagRows));
    // Record 1 is the starting pack; record 2 is written only when a first bag is set.
    std::vector<std::string> sets = {Row({{"ID", "1"}, {"CardList", startCardsPack}})};
    if (!startCardsFirstBag.empty())
        sets.push_back(Row({{"ID", "2"}, {"CardList", startCardsFirstBag}}));
    cfg.WriteShared(CfgTables::StartCards, Array(sets));
    engine = std::make_unique<ember::Engine>(TestEngineConfig(cfg.Dir().string()));
    game = StartTestGame(*engine, "English");
    // A table that fails to load stops here with the loader's own message, not later as a puzzling
    // card count.
    ASSERT_TRUE(CfgMgr::Instance->LastError().empty()) << CfgMgr::Instance->LastError();
    Frames(2);
    ASSERT_TRUE(game->InMainScene());
    GameMgr::Ins->StartNewGame();
    Frames(1);
}

emberdeck::Card* EconomyTest::Make(int id, ember::Vec3 pos) {
    return CardLifeLogic::Ins->CreateCardGroupByData({FreshCardData(id, pos)}, true);
}

void EconomyTest::Frames(int n) {
    RunGameFrames(*game, kStep, n);
}

void EconomyTest::Run(float seconds) {
    RunGameSeconds(*game, kStep, seconds);
}

bool EconomyTest::RunUntil(const std::function<bool()>& pred, float seconds) {
    return RunGameUntil(*game, kStep, pred, seconds);
}

int EconomyTest::CountOf(int id) const {
    return static_cast<int>(CardsOf(id).size());
}

std::vector<emberdeck::Card*> EconomyTest::CardsOf(int id) const {
    return LiveCardsOf(id);
}

void EconomyTest::Tap(ember::Vec3 world) {
    // The screen point is worked out once, so press and release hit the same pixel. Each gets its
    // own frame, so the game sees a press first and a release after it.
    const ember::Vec2 screen = engine->camera.WorldToScreen(world);
    engine->input.PointerDown(screen);
    Frames(1);
    engine->input.PointerUp(screen);
    Frames(1);
}

// Only the clock is set here, so nothing ends until frames run; the tests step two frames before
// they look for the meal.
void EconomyTest::EndYear() {
    GameTimerMgr::Ins->countCurYearTime = GameTimerMgr::Ins->OneYearSeconds;
}

void EconomyTest::Shot(const std::string& name) {
    // Pictures for a person to look at; a missing renderer only skips them.
    static std::unique_ptr<ember::Platform> platform;
    // One platform serves all later calls in the process. If creating it fails, the pointer stays
    // null and the next call tries again.
    if (!platform)
        platform = ember::CreateHeadlessPlatform(1920, 1080, 60, cfg.Dir().string());
    if (!platform)
        return;
    const auto dir = std::filesystem::temp_directory_path() / "emberdeck_economy";
    std::filesystem::create_directories(dir);
    platform->GetRenderer().Draw(engine->world, engine->camera);
    platform->GetRenderer().Screenshot((dir / (name + ".png")).string());
}

}  // namespace emberdeck::test
