// A picture of the node tree without a window: the real renderer drawing in
// software onto a surface, for golden-image tests and screenshots of panels.
// The comparison allows a little difference, as font hinting or a library
// update may move an edge by a pixel.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"

namespace ember {

class World;
class Camera;

class Offscreen {
public:
    // dataDir holds Art/CardArt.json (pictures); empty: none.
    Offscreen(int width, int height, const std::string& dataDir);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    SdlRenderer& Renderer() { return *renderer_; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    SDL_Surface* Surface() const { return surface_; }  // the last frame's pixels
    // Fits the camera to this size and draws one frame.
    void Draw(World& world, Camera& camera);
    uint32_t PixelAt(int x, int y) const;  // 0xRRGGBB of the last frame
    bool Save(const std::string& pngPath) { return renderer_->Screenshot(pngPath); }

private:
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

struct ImageDiff {
    bool sameSize = false;
    double meanAbs = 0;        // mean absolute channel difference, 0..255
    double largeFraction = 0;  // share of pixels with a channel off by more than 40
};
ImageDiff CompareImages(SDL_Surface* a, SDL_Surface* b);

// Compares a PNG with its golden file: an empty string when they match, else what
// differs. With EMBER_UPDATE_GOLDEN=1 in the environment the golden file is
// replaced by the PNG (look at it before keeping it).
std::string MatchGolden(const std::string& pngPath, const std::string& goldenPath);

}  // namespace ember
