// The platform tests' game (see PlatformFixture.h).
#include "PlatformFixture.h"

#include <unistd.h>

#include <fstream>

#include "../common/GameTestKit.h"
#include "engine/log/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/TempFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/WordTips.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/start/GameMgr.h"

namespace emberdeck::test {

namespace fs = std::filesystem;

// Gives each test a private copy of the content and an empty save folder, then builds the engine
// and the game on them and moves them on in steps of a sixtieth of a second. SetUp only prepares
// the folders, so a test changes its content first and calls Start afterwards. Stop destroys the
// game but leaves the save folder, which lets a second Start in the same test continue from it.
void PlatformTest::SetUp() {
    ember::Log::SetQuiet(true);
    ember::Log::Clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterized tests have slashes in their names, which would turn one folder into nested
    // ones.
    for (char& c : name)
        if (c == '/')
            c = '_';
    // One folder per program, gone when it ends: the same test runs at once from every
    // worktree here, and two runs on one save folder would fight over it.
    static const ember::TempFolder root("emberdeck_platform");
    dir = root.Path() / name;
    // The root lives as long as the program, so a repeated test would otherwise find its earlier
    // save here.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(EMBER_DATA_DIR, dir / "data", fs::copy_options::recursive);
    saveDir = dir / "save";
    fs::create_directories(saveDir);
}

void PlatformTest::TearDown() {
    Stop();
    ember::Log::Clear();
    ember::Log::SetQuiet(false);
}

void PlatformTest::StoreRows(const std::vector<std::string>& rows) {
    // The temporary stream closes at the end of the statement, so a Start that follows reads
    // complete rows.
    std::ofstream(dir / "data" / "Cfg" / "商店配置表.json") << Array(rows);
}

GameOptions PlatformTest::Options(ember::Host* host) {
    GameOptions options;
    options.headless = true;
    options.splashSeconds = 0;
    options.language = "English";
    options.host = host;
    return options;
}

void PlatformTest::Start(HostKind kind) {
    GameOptions options = Options(kind == HostKind::Recording ? &host : nullptr);
    // Desktop and Off both pass a null host; only this flag tells them apart.
    options.noHost = kind == HostKind::Off;
    StartWith(options);
}

void PlatformTest::StartWith(const GameOptions& options) {
    ember::EngineConfig ec = TestEngineConfig((dir / "data").string());
    ec.saveDir = saveDir.string();
    auto store = std::make_unique<ember::SqliteStore>((saveDir / "emberdeck.db").string());
    engine = std::make_unique<ember::Engine>(ec, std::move(store));
    engine->camera.pixelWidth = 1920;
    engine->camera.pixelHeight = 1080;
    game = std::make_unique<Game>(*engine, options);
    game->EnterMainScene();
    Frames(1);
}

void PlatformTest::Stop() {
    // The game was built on a reference to the engine, so it must go first. Resetting empty
    // pointers does nothing, so TearDown may follow a test's own Stop.
    game.reset();
    engine.reset();
}

void PlatformTest::NewGame() {
    GameMgr::Ins->StartNewGame();
    Frames(2);
}

void PlatformTest::Frames(int n) {
    for (int i = 0; i < n; ++i)
        game->Frame(1.0f / 60);
}

void PlatformTest::RealSeconds(float seconds) {
    // Rounds to the nearest frame: 9.9 seconds become 594 frames.
    Frames(static_cast<int>(seconds * 60 + 0.5f));
}

void PlatformTest::Shot(const std::string& name) {
    // Pictures for a person to look at; a missing renderer only skips them.
    Screenshot(*engine, (dir / "data").string(), "emberdeck_platform_shots", name);
}

std::vector<std::string> PlatformTest::TakeCalls() {
    std::vector<std::string> out;
    // The position is kept between calls and the host's list is never cut, so each call is
    // returned once.
    for (; taken_ < host.calls.size(); ++taken_)
        out.push_back(host.calls[taken_].Text());
    return out;
}

std::string PlatformTest::Notice() const {
    auto* tips = WordTips::Instance;
    // A notice that has been hidden again reads as empty, whatever text it still holds.
    return tips && tips->animRoot->ActiveSelf() ? tips->contentText->text : "";
}

int PlatformTest::Stones() const {
    return LocalDataMgr::Ins ? LocalDataMgr::Ins->GetMagicStoneAmount() : 0;
}

}  // namespace emberdeck::test
