// What the program's loop needs from a backend: events, frame time, drawing and
// sound. The SDL backend opens a window; the headless one steps a fixed time and
// draws offscreen.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/backend/FrameStats.h"
#include "engine/host/Reachability.h"
#include "engine/render/Renderer.h"

namespace ember {

class InputRouter;
class Camera;

class Platform {
public:
    virtual ~Platform() = default;
    // Feeds pointer events to the router and keeps the camera's pixel size; false when
    // the player closed the window (or asked to quit).
    virtual bool PollEvents(InputRouter& input, Camera& camera) = 0;
    // Real seconds of the frame about to run.
    virtual float FrameDelta() = 0;
    // Whether the window has the player's attention (not behind another, not minimised);
    // headless there is nobody to look away.
    virtual bool Focused() const { return true; }
    virtual Renderer& GetRenderer() = 0;
    virtual std::unique_ptr<AudioDevice> CreateAudio() = 0;
    // Whether the internet is reached. The headless platform reaches it unless told
    // it is offline; the window's asks the device's network interfaces.
    virtual Reachability InternetReachability() {
        return offline ? Reachability::NotReachable : Reachability::ReachableViaLocalAreaNetwork;
    }
    bool offline = false;  // "--offline": no network, for the notice that ends the game
    // Frame times so far (`--stats` prints them at exit).
    FrameStats& Stats() { return stats_; }

protected:
    FrameStats stats_;
};

struct WindowOptions {
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;  // frames paced to the 120 a second the game is made for
    // The default size: made smaller when the display cannot hold it whole.
    bool fitToDisplay = false;
};

std::unique_ptr<Platform> CreateSdlPlatform(const WindowOptions& opts, const std::string& dataDir);
std::unique_ptr<Platform> CreateHeadlessPlatform(int width, int height, float fps,
                                                 const std::string& dataDir);

}  // namespace ember
