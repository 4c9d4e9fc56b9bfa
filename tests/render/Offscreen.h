// A software-drawn output for the render tests: a world, a camera and the real
// renderer on a surface, plus the golden-image comparison.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Camera.h"

namespace ember::test {

class Offscreen {
public:
    explicit Offscreen(int w = 1280, int h = 720, std::string dataDir = std::string(EMBER_TEST_DIR) + "/fixture");
    ~Offscreen();
    World world;
    Camera camera;
    SdlRenderer& Renderer() { return *renderer_; }
    SDL_Surface* Surface() { return surface_; }
    void Draw();
    // The colour at a pixel of the last frame (0xRRGGBB).
    uint32_t PixelAt(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

struct ImageDiff {
    bool sameSize = false;
    double meanAbs = 0;        // mean absolute channel difference, 0..255
    double largeFraction = 0;  // share of pixels with a channel off by more than 40
};
ImageDiff Compare(SDL_Surface* a, SDL_Surface* b);

// Draws, writes the frame next to the build (for looking at) and compares it with
// tests/render/golden/<name>.png. EMBER_UPDATE_GOLDEN=1 rewrites the golden file.
// Returns an empty string when it matches, else what differs.
std::string CheckGolden(Offscreen& out, const std::string& name);

}  // namespace ember::test
