// The window's software drawing and its one copy (see WindowRenderer.h).
#include "engine/backend/sdl/WindowRenderer.h"

#include "engine/backend/sdl/FrameCopy.h"
#include "engine/log/Log.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Camera.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ember {

WindowRenderer::WindowRenderer(SDL_Window* window, std::string dataDir)
    : window_(window), dataDir_(std::move(dataDir)) {}

WindowRenderer::~WindowRenderer() = default;

void WindowRenderer::OutputSize(int& w, int& h) const {
    w = h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
}

void WindowRenderer::Draw(World& world, const Camera& camera) {
    int w = 0, h = 0;
    OutputSize(w, h);
    drawn_ = w > 0 && h > 0;
    if (!drawn_)
        return;
    // A new size: the old picture and its caches go; texts are drawn again once.
    if (!frame_ || frame_->Width() != w || frame_->Height() != h) {
        frame_ = std::make_unique<Offscreen>(w, h, dataDir_);
        shown_ = false;
        // A frame like the last one is neither drawn nor copied: an idle screen
        // (the start screen, a paused table) costs next to nothing.
        frame_->Renderer().SkipUnchangedFrames(true);
        showAgain_ = true;
    }
    frame_->Renderer().Draw(world, camera);
}

void WindowRenderer::Present() {
    if (!drawn_ || (frame_->Renderer().LastFrameUnchanged() && !showAgain_))
        return;
    showAgain_ = false;
#ifdef __EMSCRIPTEN__
    // The canvas holds the device's pixels, the same size as the frame; SDL's window
    // surface would be the page's points (a quarter of them at ratio 2). The frame goes
    // into the canvas straight from the game's memory.
    // A frame like the last one (a table at rest) is not handed over again.
    if (!FrameToRgba(frame_->Surface(), rgba_) && shown_)
        return;
    shown_ = true;
    const int ok = EM_ASM_INT(
        {
            var canvas = Module.canvas;
            if (!canvas)
                return 0;
            if (canvas.width != $1 || canvas.height != $2) {
                canvas.width = $1;
                canvas.height = $2;
            }
            if (!Module.emberFrameContext || Module.emberFrameContext.canvas != canvas)
                Module.emberFrameContext = canvas.getContext("2d", {alpha : false});
            var ctx = Module.emberFrameContext;
            if (!ctx)
                return 0;
            var bytes = new Uint8ClampedArray(HEAPU8.buffer, $0, $1 * $2 * 4);
            ctx.putImageData(new ImageData(bytes, $1, $2), 0, 0);
            return 1;
        },
        rgba_.data(), frame_->Width(), frame_->Height());
    if (!ok)
        Log::ErrorOnce("the page cannot show the frame: its canvas has no 2D drawing");
#else
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen || !CopyFrameToSurface(frame_->Surface(), screen) ||
        SDL_UpdateWindowSurface(window_) != 0)
        Log::ErrorOnce(std::string("the window cannot show the frame: ") + SDL_GetError());
#endif
}

bool WindowRenderer::Screenshot(const std::string& pngPath) {
    if (!frame_) {
        Log::Error("screenshot failed: nothing drawn yet");
        return false;
    }
    return frame_->Save(pngPath);
}

}  // namespace ember
