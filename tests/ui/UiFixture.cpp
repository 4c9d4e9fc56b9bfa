// The whole-game fixture of the UI tests (see UiFixture.h).
#include "UiFixture.h"

#include <filesystem>

#include "../common/GameTestKit.h"
#include "engine/backend/Platform.h"
#include "engine/log/Log.h"

namespace emberdeck::test {

// Start builds an engine and a game on top of it, and the pointer helpers queue input on that
// engine and step the game so it can react. The game goes before the engine here because it was
// started on a reference to it.
void UiGame::TearDown() {
    game.reset();
    engine.reset();
}

void UiGame::Start(const std::string& language, const std::string& dataDir,
                   std::unique_ptr<ember::KeyValueStore> store) {
    auto rec = std::make_unique<RecordingAudio>();
    // Taken before the move empties rec; the engine then holds the device, so this pointer is good
    // only while engine lives.
    audio = rec.get();
    engine = std::make_unique<ember::Engine>(
        TestEngineConfig(dataDir.empty() ? std::string(EMBER_DATA_DIR) : dataDir), std::move(store),
        std::move(rec));
    game = StartTestGame(*engine, language);
    Frames(2);
    ASSERT_TRUE(game->InMainScene());
}

void UiGame::Frames(int n) {
    RunGameFrames(*game, kStep, n);
}

void UiGame::Press(ember::Vec2 reference) {
    engine->input.PointerDown(engine->camera.ReferenceToScreen(reference));
    Frames(1);
}

void UiGame::Release(ember::Vec2 reference) {
    engine->input.PointerUp(engine->camera.ReferenceToScreen(reference));
    Frames(1);
}

// Spans two frames, so the game steps once with the pointer down before it goes up.
void UiGame::Tap(ember::Vec2 reference) {
    Press(reference);
    Release(reference);
}

ember::Vec2 UiGame::ReferenceOf(const ember::Node* n) const {
    const ember::Vec3 p = n->Position();
    return {p.x, p.y};
}

std::string UiGame::Shot(const std::string& name) {
    return Screenshot(*engine, EMBER_DATA_DIR, "emberdeck_ui", name);
}

}  // namespace emberdeck::test
