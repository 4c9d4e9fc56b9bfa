// The window's drawing: the game draws every frame in software into a picture of
// the window's size (the same path as offscreen pictures and screenshots), and
// the window system shows it with one copy into the window's surface. No GL
// driver is loaded for it, so the window costs little more memory than the game.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace ember {

class Offscreen;

class WindowRenderer : public Renderer {
public:
    // dataDir holds the art manifest.
    WindowRenderer(SDL_Window* window, std::string dataDir);
    ~WindowRenderer() override;
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;

    void Draw(World& world, const Camera& camera) override;
    void Present() override;
    bool Screenshot(const std::string& pngPath) override;
    // The window's size in pixels.
    void OutputSize(int& w, int& h) const;

private:
    SDL_Window* window_;
    std::string dataDir_;
    std::unique_ptr<Offscreen> frame_;  // made again when the window's size changes
    bool drawn_ = false;
};

}  // namespace ember
