// Wires the engine services together: destruction reaches routines, tweens and
// bodies; the pointer goes through the picker.
#include "engine/Engine.h"

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"

namespace ember {

Engine* Engine::Ins = nullptr;

namespace {
// The cosmetic stream must never follow the rules' stream, whatever the seed.
constexpr uint64_t kCosmeticSalt = 0xC05E7A11C0FFEEull;
}  // namespace

Engine::Engine(EngineConfig config, std::unique_ptr<KeyValueStore> store,
               std::unique_ptr<AudioDevice> audio)
    : random(config.seed),
      cosmetic(config.seed ^ kCosmeticSalt),
      resources(config.dataDir),
      config_(std::move(config)),
      store_(std::move(store)),
      audio_(std::move(audio)) {
    if (!store_) {
        if (config_.saveDir.empty())
            store_ = std::make_unique<MemoryStore>();
        else
            store_ = std::make_unique<SqliteStore>(config_.saveDir + "/emberdeck.db");
    }
    if (!audio_)
        audio_ = std::make_unique<NullAudio>();
    world.OnNodeDestroyed([this](Node* n) {
        routines.StopAll(n);
        tweens.KillAll(n);
        physics.DestroyBodiesOf(n);
    });
    input.SetHitTest([this](Vec2 s) { return picker.Pick(s); });
    input.SetProjection([this](Vec2 s) { return picker.Project(s); });
    Ins = this;
}

Engine::~Engine() {
    // The scene and the routines go first, while Engine::Ins, the tweens, bodies and
    // the store they may call on in their destructors still exist.
    world.Clear();
    routines.Clear();
    if (Ins == this)
        Ins = nullptr;
}

}  // namespace ember
