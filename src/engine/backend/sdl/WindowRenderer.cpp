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

// Draw renders the world into an Offscreen picture, Present copies that picture to the window, and
// Screenshot saves it. The drawn_ flag links the first two: Draw sets it from the current size,
// and Present does nothing while it is false.
WindowRenderer::WindowRenderer(SDL_Window* window, std::string dataDir)
    : window_(window), dataDir_(std::move(dataDir)) {}

// Defined here because the header only forward-declares Offscreen, and unique_ptr needs the
// complete type to delete it.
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
        showWhole_ = true;
    }
    frame_->Renderer().Draw(world, camera);
    const std::vector<SDL_Rect>& drawn = frame_->Renderer().DrawnRects();
    // Frames drawn and never shown pile up their parts: past a few frames, all of it goes.
    if (++unshown_ > kMaxUnshown)
        showWhole_ = true;
    if (showWhole_)
        parts_.clear();
    else
        parts_.insert(parts_.end(), drawn.begin(), drawn.end());
}

void WindowRenderer::Present() {
    unshown_ = 0;
    if (!drawn_ || (parts_.empty() && !showWhole_ && !showAgain_))
        return;
    showAgain_ = false;
    if (showWhole_)
        parts_.assign(1, SDL_Rect{0, 0, frame_->Width(), frame_->Height()});
    showWhole_ = false;
    std::vector<SDL_Rect> parts = std::move(parts_);
    parts_.clear();
#ifdef __EMSCRIPTEN__
    // The canvas holds the device's pixels, the same size as the frame; SDL's window
    // surface would be the page's points (a quarter of them at ratio 2). The frame goes
    // into the canvas straight from the game's memory.
    // A frame like the last one (a table at rest) is not handed over again, and of
    // another only what changed: converted, then put by its rectangles.
    if (!FrameToRgba(frame_->Surface(), rgba_, parts) && shown_)
        return;
    if (!shown_)
        parts.assign(1, SDL_Rect{0, 0, frame_->Width(), frame_->Height()});
    shown_ = true;
    const int ok = EM_ASM_INT(
        {
            var canvas = Module.canvas;
            if (!canvas)
                return 0;
            // A canvas made anew or resized holds nothing: it takes the whole frame.
            var whole = false;
            if (canvas.width != $1 || canvas.height != $2) {
                canvas.width = $1;
                canvas.height = $2;
                whole = true;
            }
            if (!Module.emberFrameContext || Module.emberFrameContext.canvas != canvas) {
                Module.emberFrameContext = canvas.getContext("2d", {alpha : false});
                whole = true;
            }
            var ctx = Module.emberFrameContext;
            if (!ctx)
                return 0;
            var bytes = new Uint8ClampedArray(HEAPU8.buffer, $0, $1 * $2 * 4);
            var image = new ImageData(bytes, $1, $2);
            if (whole)
                ctx.putImageData(image, 0, 0);
            for (var i = 0; !whole && i < $4; ++i) {
                var r = $3 / 4 + 4 * i;
                ctx.putImageData(image, 0, 0, HEAP32[r], HEAP32[r + 1], HEAP32[r + 2],
                                 HEAP32[r + 3]);
            }
            return 1;
        },
        rgba_.data(), frame_->Width(), frame_->Height(), parts.data(), int(parts.size()));
    if (!ok)
        Log::ErrorOnce("the page cannot show the frame: its canvas has no 2D drawing");
#else
    // A window surface of the frame's size holds the last frame: only the parts that
    // changed are copied and shown. One of another size is fitted whole.
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    const bool inParts = screen && screen->w == frame_->Width() && screen->h == frame_->Height();
    const bool ok =
        screen &&
        (inParts ? CopyFramePartsToSurface(frame_->Surface(), screen, parts) &&
                       SDL_UpdateWindowSurfaceRects(window_, parts.data(), int(parts.size())) == 0
                 : CopyFrameToSurface(frame_->Surface(), screen) &&
                       SDL_UpdateWindowSurface(window_) == 0);
    if (!ok) {
        showWhole_ = true;  // whatever the window holds now, the next frame mends it
        Log::ErrorOnce(std::string("the window cannot show the frame: ") + SDL_GetError());
    }
#endif
}

bool WindowRenderer::Screenshot(const std::string& pngPath) {
    // Tests frame_, not drawn_, so the last picture can still be saved while the window has no
    // area.
    if (!frame_) {
        Log::Error("screenshot failed: nothing drawn yet");
        return false;
    }
    return frame_->Save(pngPath);
}

}  // namespace ember
