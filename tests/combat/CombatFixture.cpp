// The fight test game (see CombatFixture.h).
#include "CombatFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/start/GameMgr.h"

namespace emberdeck::test {

namespace {

// Fixed at three decimals: 0.25 becomes "0.250", and anything finer is rounded away before the
// game reads it.
std::string Num(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", f);
    return buf;
}

// Every value is written as a string, numbers included. Only the id, food cost, blood, attack
// speed, damage and hit chance vary between fighters; damage goes in as the test wrote it.
std::string FighterRow(const Fighter& f) {
    return Row({{"ID", std::to_string(f.id)},
                {"IsCanStack", "0"},
                {"Priority", "0"},
                {"Name", "card " + std::to_string(f.id)},
                {"Class", "1"},
                {"SellGold", "-1"},
                {"ProvideFood", "0"},
                {"CostFood", std::to_string(f.costFood)},
                {"Blood", std::to_string(f.blood)},
                {"AttackSpeed", Num(f.attackSpeed)},
                {"DamageRange", f.damage},
                {"HitPercent", Num(f.hitPercent)},
                {"Desc", ""}});
}

}  // namespace

// Only fills the content lists. Nothing is built until Start(), so a test can still change any row
// after this.
void CombatTest::SetUp() {
    ember::Log::SetQuiet(true);
    ember::Log::Clear();
    doorRows.clear();
    shopRow.clear();
    deathRows.clear();
    // Values follow the field order of Fighter: 7001 has 4 blood and zero attack speed, damage and
    // hit chance, while 1000 and 1001 keep the struct's defaults.
    fighters = {{1000}, {1001}, {7001, 4, 0, "0", 0}, {8001, 10, 1, "1,1", 100}};
    DeathRow(7001, "2002%1", 1);
    DeathRow(8001, "2002%1", 1);
}

// The game was started on the engine, so it must be destroyed first.
void CombatTest::TearDown() {
    game.reset();
    engine.reset();
    ember::Log::Clear();
}

// Replaces the whole record, not just the fields given: Set({7001, 6}) also puts its attack speed
// back to 1 and its damage to "1,1", the struct's defaults. An unknown id is added.
void CombatTest::Set(const Fighter& f) {
    auto it = std::find_if(fighters.begin(), fighters.end(),
                           [&](const Fighter& g) { return g.id == f.id; });
    if (it != fighters.end())
        *it = f;
    else
        fighters.push_back(f);
}

// Removes an earlier row for the id first, so each card has at most one and a test can override
// the defaults from SetUp.
void CombatTest::DeathRow(int id, const std::string& outIdList, int outAmount) {
    NoDeathRow(id);
    deathRows.push_back({id, Row({{"ID", std::to_string(id)},
                                  {"OutIdList", outIdList},
                                  {"OutAmount", std::to_string(outAmount)}})});
}

void CombatTest::NoDeathRow(int id) {
    std::erase_if(deathRows, [id](const auto& r) { return r.first == id; });
}

// Appends without looking for the same id, so repeated calls add up.
void CombatTest::Door(int id, int year, int amount, float waitTime, const std::string& seed) {
    doorRows.push_back(Row({{"ID", std::to_string(id)},
                            {"Year", std::to_string(year)},
                            {"MonsterAmount", std::to_string(amount)},
                            {"WaitTime", Num(waitTime)},
                            {"MonsterSeed", seed}}));
}

// There is one shop record, with ID 1; a second call replaces the first.
void CombatTest::Shop(int beginYear, int spaceYear, int costGold, float chance,
                      const std::string& seed) {
    shopRow = Row({{"ID", "1"},
                   {"BeginYear", std::to_string(beginYear)},
                   {"SpaceYear", std::to_string(spaceYear)},
                   {"CostGold", std::to_string(costGold)},
                   {"RandomValue", Num(chance)},
                   {"CardsSeed", seed}});
}

// Goes through the timer's singleton, so it needs a started game.
void CombatTest::NextYear() {
    GameTimerMgr::Ins->GotoNextYear();
    Frames(2);
}

// Writes all tables to the folder before the engine is created on it, so later calls to Set,
// DeathRow, Door or Shop do not reach the running game. A failed ASSERT here returns from Start
// only; the test body goes on unless it checks for the failure.
void CombatTest::Start() {
    // The fixed cards include 2002, which the default death rows name, and 4001, which both start
    // card rows use.
    std::vector<std::string> cards = {CardRowOf({0, -1}),      CardRowOf({1, -1, 0, 0}),
                                      CardRowOf({3, -1}),      CardRowOf({7, -1}),
                                      CardRowOf({8, -1}),      CardRowOf({10, 4}),
                                      CardRowOf({2002, 1, 1}), CardRowOf({4001, 1})};
    for (const Fighter& f : fighters)
        cards.push_back(FighterRow(f));
    cfg.WriteLanguage("English", CfgTables::Card, Array(cards));
    std::vector<std::string> rows;
    for (auto& [id, row] : deathRows)
        rows.push_back(row);
    cfg.WriteShared(CfgTables::NotManDie, Array(rows));
    cfg.WriteShared(CfgTables::MonsterDoor, Array(doorRows));
    // Without a call to Shop(), the fixture leaves this table alone.
    if (!shopRow.empty())
        cfg.WriteShared(CfgTables::TravelShop, Array({shopRow}));
    cfg.WriteShared(CfgTables::StartCards, Array({Row({{"ID", "1"}, {"CardList", "4001"}}),
                                                  Row({{"ID", "2"}, {"CardList", "4001"}})}));
    engine = std::make_unique<ember::Engine>(TestEngineConfig(cfg.Dir().string()));
    game = StartTestGame(*engine, "English");
    ASSERT_TRUE(CfgMgr::Instance->LastError().empty()) << CfgMgr::Instance->LastError();
    Frames(2);
    ASSERT_TRUE(game->InMainScene());
    GameMgr::Ins->StartNewGame();
    if (StackSceneMgr::Ins->startCardFactory)
        StackSceneMgr::Ins->startCardFactory->SetActive(false);
    // Walks a copy, because destroying a card can change cardsList during the loop.
    for (emberdeck::Card* c : std::vector<emberdeck::Card*>(CardLifeLogic::Ins->cardsList))
        CardLifeLogic::Ins->DestroyACardSelf(c);
    Run(0.5f);  // past the press spacing of the first press
    // Drops what was logged during start-up, so a test sees only messages from its own steps.
    ember::Log::Clear();
}

emberdeck::Card* CombatTest::Put(int id, ember::Vec3 pos) {
    return Stack({id}, pos);
}

// All cards are created with the same position and handed over in the order of ids, as one group.
emberdeck::Card* CombatTest::Stack(const std::vector<int>& ids, ember::Vec3 pos) {
    std::vector<CardData> list;
    for (int id : ids)
        list.push_back(FreshCardData(id, pos));
    return CardLifeLogic::Ins->CreateCardGroupByData(list, true);
}

void CombatTest::Frames(int n) {
    RunGameFrames(*game, kStep, n);
}

void CombatTest::Run(float seconds) {
    RunGameSeconds(*game, kStep, seconds);
}

bool CombatTest::RunUntil(const std::function<bool()>& pred, float seconds) {
    return RunGameUntil(*game, kStep, pred, seconds);
}

int CombatTest::CountOf(int id) const {
    return static_cast<int>(LiveCardsOf(id).size());
}

// Remembers the position in table coordinates, since DragTo() starts from it and Release() lifts
// there.
void CombatTest::Press(ember::Vec3 world) {
    pointer_ = world;
    engine->input.PointerDown(engine->camera.WorldToScreen(world));
    Frames(1);
}

// Moves in four equal steps with a frame after each, so the game sees a drag and not a jump: from
// x 0 to 8 it passes 2, 4 and 6. The start is copied first because pointer_ changes in the loop.
void CombatTest::DragTo(ember::Vec3 world) {
    const ember::Vec3 from = pointer_;
    for (int i = 1; i <= 4; ++i) {
        pointer_ = from + (world - from) * (float(i) / 4.0f);
        engine->input.PointerMove(engine->camera.WorldToScreen(pointer_));
        Frames(1);
    }
}

void CombatTest::Release() {
    engine->input.PointerUp(engine->camera.WorldToScreen(pointer_));
    Frames(1);
}

// Waits 0.3 seconds first, to keep this press apart from an earlier one. The gesture itself then
// takes six frames: one for the press, four for the drag and one for the release.
void CombatTest::Drop(ember::Vec3 from, ember::Vec3 to) {
    Run(0.3f);
    Press(from);
    DragTo(to);
    Release();
}

}  // namespace emberdeck::test
