// Drawn card pictures: a game-icons icon laid into the frame of its card's kind,
// in the picture's ink colour (docs/art-manifest.md). The icon and the frame are
// SVG files below the art folder (Icons/<name>.svg, Frames/<name>.svg); the frame
// holds one empty group `<g id="icon" ...></g>` that places the icon. The composed
// document is rasterised by SDL_image at the size the picture is drawn.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/PictureManifest.h"
#include "engine/render/Raster.h"

namespace ember {

class SvgArt {
public:
    // artDir: the folder holding Icons/ and Frames/ (data/Art); empty draws nothing.
    explicit SvgArt(std::string artDir) : dir_(std::move(artDir)) {}

    // The frame with the icon laid in, or empty with the reason in `error` (a
    // missing or damaged icon or frame file).
    std::string Compose(const Picture& pic, std::string& error);
    // The picture at w x h (ARGB8888), or null with the reason in `error`.
    SurfacePtr Render(const Picture& pic, int w, int h, std::string& error);
    // Whether the picture composes and rasterises (the content check's question).
    bool Loads(const Picture& pic, std::string& error);

private:
    // A file below the art folder, read once (none when it cannot be read).
    const std::optional<std::string>& Read(const std::string& rel);
    std::string dir_;
    std::unordered_map<std::string, std::optional<std::string>> files_;
};

}  // namespace ember
