// The composition root: creates every manager on the engine it is given, wires
// the event bus, and runs one frame in the fixed order the rules rely on.
#pragma once

#include <memory>
#include <string>

namespace ember {
class Engine;
}

namespace emberdeck {

struct GameOptions {
    std::string language;      // "--lang"; empty: the stored or system language
    bool noHost = false;       // "--no-host": the host bridge makes no calls
    float splashSeconds = 5;   // "--splash"
    bool headless = false;
};

class Game {
public:
    Game(ember::Engine& engine, GameOptions options);
    ~Game();
    static Game* Ins;

    // One frame of realDelta seconds: input, updates, physics contacts, routines,
    // tweens, the main-thread queue and delayed calls, end-of-frame destruction.
    // Drawing is the caller's, after Frame().
    void Frame(float realDelta);

    ember::Engine& engine;
    const GameOptions options;
};

}  // namespace emberdeck
