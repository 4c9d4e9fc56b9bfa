// The browser page's probe (see WebProbe.h).
#include "app/WebProbe.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/ScriptDriver.h"
#include "engine/Engine.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Camera.h"
#include "game/Game.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#define EMBER_WEB_EXPORT extern "C" EMSCRIPTEN_KEEPALIVE
#else
#define EMBER_WEB_EXPORT extern "C"
#endif

namespace emberdeck {

namespace {

struct Probe {
    ember::Engine& engine;
    std::ostringstream sink;  // the driver writes nothing here: only its dump is read
    ScriptDriver driver;
    std::string answer;          // the text handed to JavaScript, kept until the next call
    std::vector<float> frameMs;  // the latest frames' times, oldest first

    Probe(ember::Engine& e, Game& game, ember::Platform& platform)
        : engine(e), driver(e, game, platform, sink, /*skipSplash=*/false) {}
};

std::unique_ptr<Probe>& TheProbe() {
    static std::unique_ptr<Probe> probe;
    return probe;
}

// "x y" in the game's window pixels, or "" with the reason on the log.
const char* Where(const ScriptPoint& point) {
    Probe* p = TheProbe().get();
    if (!p)
        return "";
    ember::Vec2 at;
    std::string error;
    if (!p->driver.ToScreen(point, at, error)) {
        std::fprintf(stderr, "emberdeck: web probe: %s\n", error.c_str());
        return "";
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f %.1f", double(at.x), double(at.y));
    p->answer = buf;
    return p->answer.c_str();
}

}  // namespace

void InstallWebProbe(ember::Engine& engine, Game& game, ember::Platform& platform) {
    TheProbe() = std::make_unique<Probe>(engine, game, platform);
}

void RecordWebFrame(float ms) {
    Probe* p = TheProbe().get();
    if (!p)
        return;
    constexpr size_t kKept = 600;
    if (p->frameMs.size() == kKept)
        p->frameMs.erase(p->frameMs.begin());
    p->frameMs.push_back(ms);
}

}  // namespace emberdeck

// The driver's state dump (docs/driver.md), one line of JSON.
EMBER_WEB_EXPORT const char* emberdeck_dump() {
    auto* p = emberdeck::TheProbe().get();
    if (!p)
        return "";
    p->answer = p->driver.Dump();
    return p->answer.c_str();
}

// The centre of a named UI element in window pixels ("x y"), "" when it is not shown.
EMBER_WEB_EXPORT const char* emberdeck_element_xy(const char* name) {
    emberdeck::ScriptPoint point;
    point.element = name ? name : "";
    return emberdeck::Where(point);
}

// A point of the table (world units) in window pixels ("x y").
EMBER_WEB_EXPORT const char* emberdeck_world_xy(float x, float y) {
    emberdeck::ScriptPoint point;
    point.x = x;
    point.y = y;
    return emberdeck::Where(point);
}

// One driver command (docs/driver.md) run at once, such as "card 4002 0 0"; commands
// that run frames run them inside this call. "" when it ran, else the reason.
EMBER_WEB_EXPORT const char* emberdeck_command(const char* line) {
    auto* p = emberdeck::TheProbe().get();
    if (!p)
        return "the game is not running";
    std::optional<emberdeck::ScriptCommand> cmd;
    std::string error;
    bool quit = false;
    if (!emberdeck::ParseScriptLine(line ? line : "", 1, cmd, error) ||
        (cmd && !p->driver.Execute(*cmd, error, quit))) {
        p->answer = error.empty() ? std::string("failed") : error;
        return p->answer.c_str();
    }
    return "";
}

// The times of the latest frames in milliseconds, oldest first, comma separated; the
// list starts again after each call.
EMBER_WEB_EXPORT const char* emberdeck_frame_times() {
    auto* p = emberdeck::TheProbe().get();
    if (!p)
        return "";
    p->answer.clear();
    char buf[32];
    for (float ms : p->frameMs) {
        std::snprintf(buf, sizeof buf, "%s%.3f", p->answer.empty() ? "" : ",", double(ms));
        p->answer += buf;
    }
    p->frameMs.clear();
    return p->answer.c_str();
}

// Saves the running game now, as closing the window does; the page calls it when it is
// hidden or left (a phone's browser may end a hidden page without another word) and
// every two seconds of play. 1 when saved.
EMBER_WEB_EXPORT int emberdeck_save_now() {
    auto* p = emberdeck::TheProbe().get();
    return p && p->driver.GetGame().SaveOnQuit() ? 1 : 0;
}

// The frame as it stands drawn again off the page, width x height pixels, into a PNG at
// path (in the page's memory): what the page shows, scaled, must look the same. 1 when
// written.
EMBER_WEB_EXPORT int emberdeck_reference_frame(const char* path, int width, int height) {
    auto* p = emberdeck::TheProbe().get();
    if (!p || !path || width <= 0 || height <= 0)
        return 0;
    ember::Offscreen frame(width, height, p->engine.Config().dataDir);
    ember::Camera camera = p->engine.camera;  // the page's own camera keeps its size
    frame.Draw(p->engine.world, camera);
    return frame.Save(path) ? 1 : 0;
}
