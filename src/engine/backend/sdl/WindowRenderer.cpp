// The window's software drawing and its one copy (see WindowRenderer.h).
#include "engine/backend/sdl/WindowRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Camera.h"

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
    if (!frame_ || frame_->Width() != w || frame_->Height() != h)
        frame_ = std::make_unique<Offscreen>(w, h, dataDir_);
    frame_->Renderer().Draw(world, camera);
}

void WindowRenderer::Present() {
    if (!drawn_)
        return;
    // Fetched for each frame because SDL invalidates the window surface on a resize.
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen || SDL_BlitSurface(frame_->Surface(), nullptr, screen, nullptr) != 0 ||
        SDL_UpdateWindowSurface(window_) != 0)
        Log::ErrorOnce(std::string("the window cannot show the frame: ") + SDL_GetError());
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
