// The headless backend: no window and no sound device; each frame advances a
// fixed step, and the last one is drawn by SDL's software renderer onto a
// surface for a screenshot, the same file every run.
#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "engine/backend/CameraFit.h"
#include "engine/backend/Platform.h"
#include "engine/log/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Camera.h"

namespace ember {

namespace {

// Runs the game without a window at a fixed step per frame, while wall-clock times are still
// gathered for the statistics. Draw only notes the world and camera, and the real drawing happens
// once, inside Screenshot. When SDL, the surface or its renderer cannot be set up, the platform
// still works but hands out a renderer that draws nothing and fails each screenshot.
class NullRenderer : public Renderer {
public:
    void Draw(World&, const Camera&) override {}
    void Present() override {}
    bool Screenshot(const std::string&) override {
        Log::Error("screenshot failed: offscreen drawing did not start");
        return false;
    }
};

// Nobody sees a headless frame: drawing waits for the screenshot, which draws the
// last frame the loop handed over. A run of thousands of frames stays fast.
class LastFrameRenderer : public Renderer {
public:
    explicit LastFrameRenderer(std::unique_ptr<SdlRenderer> r) : renderer_(std::move(r)) {}
    void Draw(World& world, const Camera& camera) override {
        // The world is kept by pointer and the camera by value: a screenshot shows the world as it
        // stands when taken, through the camera of the last Draw, so the world must still be alive
        // then.
        world_ = &world;
        camera_ = camera;
    }
    void Present() override {}
    bool Screenshot(const std::string& pngPath) override {
        if (world_)
            renderer_->Draw(*world_, camera_);
        return renderer_->Screenshot(pngPath);
    }

private:
    std::unique_ptr<SdlRenderer> renderer_;
    World* world_ = nullptr;
    Camera camera_;
};

class HeadlessPlatform : public Platform {
public:
    // An fps of zero or less falls back to 60, so the step is always positive; 30 gives about
    // 0.033 seconds.
    HeadlessPlatform(int w, int h, float fps, const std::string& dataDir)
        : w_(w),
          h_(h),
          step_(1.0f / (fps > 0 ? fps : 60)),
          start_(std::chrono::steady_clock::now()) {
        // SDL reads these when it starts, so they must be set before SDL_Init; the 1 overrides a
        // driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("offscreen drawing unavailable: ") + SDL_GetError());
            return;
        }
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Renderer* r = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (!r) {
            Log::Error(std::string("offscreen drawing unavailable: ") + SDL_GetError());
            return;
        }
        renderer_ = std::make_unique<LastFrameRenderer>(
            std::make_unique<SdlRenderer>(r, dataDir, surface_));
    }
    ~HeadlessPlatform() override {
        // The renderer draws onto the surface, so it must go first, and both before SDL shuts
        // down.
        renderer_.reset();
        if (surface_)
            SDL_FreeSurface(surface_);
        SDL_Quit();
    }

    bool PollEvents(InputRouter&, Camera& camera) override {
        auto now = std::chrono::steady_clock::now();
        // A frame's time is known only when the next poll comes, so 600 polls record 599 times.
        if (frames_ > 0)
            stats_.Add(std::chrono::duration<double>(now - last_).count());
        // The second poll marks the end of the first frame, counted from construction and so
        // including the loading in between.
        if (frames_ == 1)
            stats_.firstFrameSeconds = std::chrono::duration<double>(now - start_).count();
        last_ = now;
        ++frames_;
        FitCamera(camera, w_, h_);
        return true;
    }
    float FrameDelta() override { return step_; }
    Renderer& GetRenderer() override {
        if (renderer_)
            return *renderer_;
        return null_;
    }
    std::unique_ptr<AudioDevice> CreateAudio() override { return std::make_unique<NullAudio>(); }

private:
    int w_, h_;
    float step_;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<LastFrameRenderer> renderer_;
    NullRenderer null_;
    std::chrono::steady_clock::time_point start_, last_;
    long frames_ = 0;
};

}  // namespace

std::unique_ptr<Platform> CreateHeadlessPlatform(int width, int height, float fps,
                                                 const std::string& dataDir) {
    return std::make_unique<HeadlessPlatform>(width, height, fps, dataDir);
}

}  // namespace ember
