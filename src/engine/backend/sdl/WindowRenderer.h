// The window's drawing: the game draws every frame in software into a picture of
// the window's pixels (the same path as offscreen pictures and screenshots), and
// the window system shows it with one copy into the window's surface (fitted whole
// where that surface counts points), or in the browser straight into the canvas. Only
// the parts of the frame that changed are drawn, copied and handed over. No GL
// driver is loaded for it, so the window costs little more memory than the game.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
    // The window lost what it showed (uncovered, shown again): the next Present()
    // copies the frame to it even when nothing in it changed.
    void ShowAgain() {
        showAgain_ = true;
        showWhole_ = true;
    }

private:
    SDL_Window* window_;
    std::string dataDir_;
    std::unique_ptr<Offscreen> frame_;  // made again when the window's size changes
    bool drawn_ = false;
    bool showAgain_ = false;
    // The parts of the frame drawn since it was last shown, and whether it is to be
    // shown whole (a new size, the window uncovered, many parts).
    std::vector<SDL_Rect> parts_;
    bool showWhole_ = true;
    int unshown_ = 0;  // frames drawn since the last shown
    static constexpr int kMaxUnshown = 4;
    std::vector<uint32_t> rgba_;  // the browser's copy of the frame, as its canvas takes it
    bool shown_ = false;          // rgba_ is in the canvas
};

}  // namespace ember
