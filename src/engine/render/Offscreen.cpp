// Offscreen drawing and the golden-image comparison (see Offscreen.h).
#include "engine/render/Offscreen.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/render/Raster.h"
#include "engine/ui/Camera.h"

namespace ember {

// Runs the renderer in software on a surface this class owns, and judges the resulting PNG files
// against golden images. The renderer is given the surface at construction, so the surface has to
// outlive it. Draw sizes the camera, draws and presents, after which PixelAt reads the same
// surface. MatchGolden works on files alone: it loads both images and applies its limits to what
// CompareImages measured.
Offscreen::Offscreen(int w, int h, const std::string& dataDir) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ =
        std::make_unique<SdlRenderer>(SDL_CreateSoftwareRenderer(surface_), dataDir, surface_);
}

Offscreen::~Offscreen() {
    // Members are destroyed after this body, so without the reset the surface would be freed while
    // the renderer still existed.
    renderer_.reset();
    SDL_FreeSurface(surface_);
}

void Offscreen::Draw(World& world, Camera& camera) {
    camera.pixelWidth = surface_->w;
    camera.pixelHeight = surface_->h;
    renderer_->Draw(world, camera);
    renderer_->Present();
}

uint32_t Offscreen::PixelAt(int x, int y) const {
    // The top byte of this format carries no colour and is masked off. The coordinates are not
    // checked, so they must lie inside the surface.
    return PixelRow(surface_, y)[x] & 0xFFFFFF;
}

ImageDiff CompareImages(SDL_Surface* a0, SDL_Surface* b0) {
    ImageDiff d;
    // The early return leaves sameSize false, which is how MatchGolden learns of a PNG that did
    // not load as well as of a wrong size.
    if (!a0 || !b0 || a0->w != b0->w || a0->h != b0->h)
        return d;
    d.sameSize = true;
    SDL_Surface* a = SDL_ConvertSurfaceFormat(a0, SDL_PIXELFORMAT_RGB888, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(b0, SDL_PIXELFORMAT_RGB888, 0);
    double sum = 0;
    long large = 0;
    for (int y = 0; y < a->h; ++y) {
        const uint32_t* ra = PixelRow(a, y);
        const uint32_t* rb = PixelRow(b, y);
        for (int x = 0; x < a->w; ++x) {
            int worst = 0;
            for (int sh : {0, 8, 16}) {
                int da = std::abs(int((ra[x] >> sh) & 0xFF) - int((rb[x] >> sh) & 0xFF));
                sum += da;
                worst = std::max(worst, da);
            }
            // A pixel counts once, by its worst channel; alpha is not compared.
            if (worst > 40)
                ++large;
        }
    }
    d.meanAbs = sum / (3.0 * a->w * a->h);
    d.largeFraction = double(large) / (double(a->w) * a->h);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return d;
}

std::string MatchGolden(const std::string& pngPath, const std::string& goldenPath) {
    const char* update = std::getenv("EMBER_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(goldenPath).parent_path(), ec);
        std::filesystem::copy_file(pngPath, goldenPath,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        // The copy resets the shared error code, so this reports the copy alone; a folder that
        // could not be made shows up as a failed copy.
        return ec ? "cannot write " + goldenPath + ": " + ec.message() : "";
    }
    SDL_Surface* want = IMG_Load(goldenPath.c_str());
    if (!want)
        return "no golden image " + goldenPath + " (run with EMBER_UPDATE_GOLDEN=1 and look at it)";
    SDL_Surface* got = IMG_Load(pngPath.c_str());
    ImageDiff d = CompareImages(got, want);
    SDL_FreeSurface(want);
    if (got)
        SDL_FreeSurface(got);
    if (!d.sameSize)
        return pngPath + " is missing or not the size of " + goldenPath;
    // The two limits catch different changes. Every channel off by 2 gives a mean of 2 and fails,
    // though no pixel is far off; 60 pixels of a 100 by 100 image off by 100 give a mean of only
    // 0.6, but a share of 0.006 fails.
    if (d.meanAbs > 1.5 || d.largeFraction > 0.005)
        return pngPath + " differs from " + goldenPath + ": mean " + std::to_string(d.meanAbs) +
               ", " + std::to_string(d.largeFraction * 100) + "% of pixels far off";
    return "";
}

}  // namespace ember
