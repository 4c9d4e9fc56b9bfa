// The task and achievement test game (see ProgressFixture.h).
#include "ProgressFixture.h"

#include <cmath>
#include <filesystem>

#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/view/start/GameMgr.h"
#include "game/view/tutorial/TutorialMgr.h"

namespace emberdeck::test {

namespace {
// Writes a throw-away set of config tables, builds an engine and a game on them, and gives tests
// short calls to drive that game. A test fills the row vectors first, because Start() writes them
// to disk before the engine and the game are created. Start() then runs to the main scene and,
// unless asked to stay at login, begins a new game. The remaining helpers go through the game's
// singletons, so they need a successful Start() before them.
std::vector<std::string> CardRows() {
    std::vector<std::string> rows;
    for (CardSpec c : std::vector<CardSpec>{{0, -1},
                                            {3, -1},
                                            {kPerson, -1, 0, 2},
                                            {kGrape, 1, 1},
                                            {kMeat, 3, 4},
                                            {kHouse},
                                            {kWood},
                                            {kForest},
                                            {kSlug},
                                            {kBat},
                                            {kIdea}})
        rows.push_back(CardRowOf(c));
    return rows;
}

// The words the panels show, in English and in Arabic.
std::vector<std::string> Words(bool arabic) {
    // Both lists carry the same ids; keep them paired, since a test may switch the language after
    // Start().
    if (arabic)
        return {
            WordRow(3, "الإنجازات"),        WordRow(10, "حجارة سحرية"),   WordRow(12, "رجوع"),
            WordRow(16, "النجوم المجموعة"), WordRow(17, "مكافآت النجوم"), WordRow(106, "المهام"),
            WordRow(107, "مهمة"),           WordRow(108, "الأفكار"),      WordRow(109, "استلام")};
    return {WordRow(3, "Achievements"),     WordRow(10, "Magic Stones"), WordRow(12, "Return"),
            WordRow(16, "Stars collected"), WordRow(17, "Star rewards"), WordRow(106, "Tasks"),
            WordRow(107, "Task"),           WordRow(108, "Ideas"),       WordRow(109, "Collect")};
}
}  // namespace

void ProgressTest::SetUp() {
    ember::Log::SetQuiet(true);
    ember::Log::Clear();
}

void ProgressTest::TearDown() {
    // The game was built on a reference to the engine, so it must go first.
    game.reset();
    engine.reset();
    ember::Log::Clear();
}

void ProgressTest::Start(bool onLogin) {
    // Both languages get the same card, task, achievement and bag rows; only the panel words
    // differ. A test that wants Arabic task names has to write that table again after Start().
    for (const char* lan : {"English", "Arabic"}) {
        const bool arabic = std::string(lan) == "Arabic";
        cfg.WriteLanguage(lan, CfgTables::Card, Array(CardRows()));
        cfg.WriteLanguage(lan, CfgTables::UIWord, Array(Words(arabic)));
        cfg.WriteLanguage(lan, CfgTables::Task, Array(tasks));
        cfg.WriteLanguage(lan, CfgTables::TaskGroup, Array(taskGroups));
        cfg.WriteLanguage(lan, CfgTables::Achieve, Array(achieves));
        cfg.WriteLanguage(lan, CfgTables::AchieveGroup, Array(achieveGroups));
        cfg.WriteLanguage(lan, CfgTables::CardBag, Array(bags));
    }
    cfg.WriteShared(CfgTables::AchieveReward, Array(rewards));
    cfg.WriteShared(CfgTables::StartCards, Array({Row({{"ID", "1"}, {"CardList", "4001"}})}));
    // A slain monster leaves nothing, but it does die.
    cfg.WriteShared(
        CfgTables::NotManDie,
        Array({Row({{"ID", std::to_string(kSlug)}, {"OutIdList", "-1%1"}, {"OutAmount", "1"}})}));
    engine = std::make_unique<ember::Engine>(TestEngineConfig(cfg.Dir().string()));
    game = StartTestGame(*engine, language);
    // A failed ASSERT here leaves only Start(), not the calling test, and no new game is begun.
    ASSERT_TRUE(CfgMgr::Instance->LastError().empty()) << CfgMgr::Instance->LastError();
    Frames(2);
    ASSERT_TRUE(game->InMainScene());
    // Staying at login lets a test change the save or the tutorial flag before a game begins.
    if (!onLogin)
        NewGame();
}

void ProgressTest::NewGame() {
    GameMgr::Ins->StartNewGame();
    Frames(1);
}

void ProgressTest::Continue() {
    GameMgr::Ins->StartLastGame();
    Frames(1);
}

void ProgressTest::ReturnToLogin() {
    GameMgr::Ins->ReturnToLogin();
    Frames(1);
}

emberdeck::Card* ProgressTest::Make(int id, ember::Vec3 pos) {
    return CardLifeLogic::Ins->New(pos, id, nullptr, true);
}

void ProgressTest::Frames(int n) {
    // Time moves only by these fixed steps: 60 frames make one second of game time, whatever the
    // real clock says.
    RunGameFrames(*game, kStep, n);
}

void ProgressTest::Run(float seconds) {
    RunGameSeconds(*game, kStep, seconds);
}

void ProgressTest::Tutorial(bool on) {
    // Sets the flag directly; no tutorial step is played.
    TutorialMgr::Ins->isShowing = on;
}

std::string ProgressTest::Shot(const std::string& name) {
    // Pictures for a person to look at; a missing renderer only skips them.
    return Screenshot(*engine, EMBER_DATA_DIR, "emberdeck_progress", name);
}

}  // namespace emberdeck::test
