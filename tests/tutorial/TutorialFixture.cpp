// The tutorial's whole-game fixture (see TutorialFixture.h).
#include "TutorialFixture.h"

#include <filesystem>

#include "../common/GameTestKit.h"
#include "engine/backend/Platform.h"
#include "engine/log/Log.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"

namespace emberdeck::test {

// Runs the whole game headless on the project's data folder, with a store that records writes and
// a host that records calls, and plays it by card id. Start has to come first, as it builds the
// engine and the game the other helpers use. The drop helpers look a card up among the live ones,
// turn its position into pixels and send pointer events with frames in between. Teardown destroys
// the game before the engine it refers to, then lets the log speak again.
void TutorialGame::TearDown() {
    game.reset();
    engine.reset();
    ember::Log::SetQuiet(false);
}

void TutorialGame::Start(int finishTutorial, const std::string& language, bool noHost) {
    ember::Log::SetQuiet(true);
    ember::Log::Clear();
    auto s = std::make_unique<WriteRecordingStore>();
    // The engine takes ownership below, so this pointer is good only as long as the engine lives.
    store = s.get();
    // -1 leaves the key out of the store altogether, which differs from storing a value. It is set
    // before the game is built, so the launch already finds it.
    if (finishTutorial != -1)
        store->SetInt("FinishTutorial", finishTutorial);
    engine = std::make_unique<ember::Engine>(TestEngineConfig(EMBER_DATA_DIR), std::move(s));
    engine->camera.pixelWidth = 1920;
    engine->camera.pixelHeight = 1080;
    GameOptions options;
    options.headless = true;
    options.splashSeconds = 0;
    options.language = language;
    options.tutorial = TutorialLaunch::Auto;
    options.noHost = noHost;
    // The recording host belongs to the fixture; the options carry just its address.
    options.host = noHost ? nullptr : &host;
    game = std::make_unique<Game>(*engine, options);
    Frames(2);
    ASSERT_TRUE(game->InMainScene());
}

void TutorialGame::Frames(int n) {
    RunGameFrames(*game, kStep, n);
}

void TutorialGame::DropCardOn(int fromId, ember::Vec3 world) {
    Card* from = FirstOf(fromId);
    ASSERT_NE(from, nullptr) << "no card " << fromId;
    Run(0.3f);  // the table's guard against double taps
    // Read after the wait, so a card that was still moving is pressed where it is now.
    const ember::Vec2 a = engine->camera.WorldToScreen(from->Position());
    const ember::Vec2 b = engine->camera.WorldToScreen(world);
    engine->input.PointerDown(a);
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
        engine->input.PointerMove(a + (b - a) * (float(i) / 5));
        Frames(1);
    }
    // The fifth move has already reached b, so the release adds no further movement.
    engine->input.PointerUp(b);
    Frames(1);
}

void TutorialGame::DropCard(int fromId, int ontoId) {
    Card* onto = FirstOf(ontoId);
    ASSERT_NE(onto, nullptr) << "no card " << ontoId;
    // This position is taken before DropCardOn waits its 0.3 seconds, so the target card should be
    // at rest.
    DropCardOn(fromId, onto->Position());
}

void TutorialGame::Tap(ember::Vec3 world) {
    const ember::Vec2 p = engine->camera.WorldToScreen(world);
    // Press and release are both sent before one frame runs, so the game gets the whole tap in
    // that frame.
    engine->input.PointerDown(p);
    engine->input.PointerUp(p);
    Frames(1);
}

std::vector<std::string> TutorialGame::CallsTo(const std::string& cls) const {
    std::vector<std::string> out;
    for (const auto& c : host.calls)
        if (c.cls == cls)
            out.push_back(ember::DescribeHostCall(c.method, c.args));
    return out;
}

// Returns null when no live card has the id, which the drop helpers turn into a test failure.
Card* TutorialGame::FirstOf(int id) const {
    auto cards = LiveCardsOf(id);
    return cards.empty() ? nullptr : cards.front();
}

int TutorialGame::CountOf(int id) const {
    return static_cast<int>(LiveCardsOf(id).size());
}

int TutorialGame::Cards() const {
    return CardLifeLogic::Ins->LiveCardCount();
}

std::string TutorialGame::Shot(const std::string& name) {
    return Screenshot(*engine, EMBER_DATA_DIR, "emberdeck_tutorial", name);
}

}  // namespace emberdeck::test
