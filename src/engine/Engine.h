// The engine services one game runs on. A Game creates one Engine and reaches it
// through Engine::Ins while that Game lives; tests build their own.
#pragma once

#include <functional>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/host/Reachability.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/res/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Picker.h"

namespace ember {

struct EngineConfig {
    std::string dataDir;
    std::string saveDir;  // empty: an in-memory store
    uint64_t seed = 1;
};

class Engine {
public:
    // Takes the store and audio device it is given (in-memory store and null audio when empty).
    Engine(EngineConfig config, std::unique_ptr<KeyValueStore> store = nullptr,
           std::unique_ptr<AudioDevice> audio = nullptr);
    ~Engine();
    static Engine* Ins;

    World world;
    Clock clock;
    RoutineScheduler routines;
    TweenManager tweens;
    Physics physics;
    InputRouter input;
    Camera camera;
    Picker picker{world, camera};
    Random random;    // every rule draws from this one (seeded by --seed)
    Random cosmetic;  // looks only; never changes what happens
    Resources resources;

    // The device's internet reachability, filled by the program from its platform;
    // empty: reachable over the local network.
    std::function<Reachability()> internetReachability;
    Reachability InternetReachability() const {
        return internetReachability ? internetReachability()
                                    : Reachability::ReachableViaLocalAreaNetwork;
    }

    KeyValueStore& Store() { return *store_; }
    AudioDevice& Audio() { return *audio_; }
    const EngineConfig& Config() const { return config_; }

private:
    EngineConfig config_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<AudioDevice> audio_;
};

}  // namespace ember
