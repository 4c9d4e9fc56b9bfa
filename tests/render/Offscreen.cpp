// The offscreen test output and the golden-image check (see Offscreen.h).
#include "Offscreen.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/backend/CameraFit.h"

namespace ember::test {

// Renders test frames into memory and measures them against stored pictures. The constructor binds
// a software renderer to a surface, so Draw leaves each frame where PixelAt can read it.
// CheckGolden draws, saves the frame as a PNG, then loads it and the stored image for Compare to
// measure.
Offscreen::Offscreen(int w, int h, std::string dataDir) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    renderer_ = std::make_unique<SdlRenderer>(SDL_CreateSoftwareRenderer(surface_), dataDir);
    FitCamera(camera, w, h);
}

Offscreen::~Offscreen() {
    // The renderer draws into surface_, so it must go first; left to member destruction, it would
    // outlive the surface.
    renderer_.reset();
    SDL_FreeSurface(surface_);
}

void Offscreen::Draw() {
    renderer_->Draw(world, camera);
    renderer_->Present();
}

uint32_t Offscreen::PixelAt(int x, int y) const {
    // The pitch counts bytes and may include padding, so the row offset is added before the cast
    // to pixels.
    auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
    return row[x] & 0xFFFFFF;
}

ImageDiff Compare(SDL_Surface* a0, SDL_Surface* b0) {
    ImageDiff d;
    // A null or mismatched image returns with sameSize false and both measures zero, so check
    // sameSize before reading them.
    if (!a0 || !b0 || a0->w != b0->w || a0->h != b0->h) return d;
    d.sameSize = true;
    // Converting gives both images one channel layout; these copies are freed below, while the
    // inputs stay the caller's.
    SDL_Surface* a = SDL_ConvertSurfaceFormat(a0, SDL_PIXELFORMAT_RGB888, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(b0, SDL_PIXELFORMAT_RGB888, 0);
    double sum = 0;
    long large = 0;
    for (int y = 0; y < a->h; ++y) {
        auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch);
        auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x) {
            int worst = 0;
            // Channel values 100 and 50 add 50 to sum and, exceeding 40, count the pixel as large
            // once, however many channels differ.
            for (int sh : {0, 8, 16}) {
                int da = std::abs(int((ra[x] >> sh) & 0xFF) - int((rb[x] >> sh) & 0xFF));
                sum += da;
                worst = std::max(worst, da);
            }
            if (worst > 40) ++large;
        }
    }
    d.meanAbs = sum / (3.0 * a->w * a->h);
    // At 1280 by 720, a fraction of 0.005 is 4608 of 921600 pixels.
    d.largeFraction = double(large) / (double(a->w) * a->h);
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return d;
}

std::string CheckGolden(Offscreen& out, const std::string& name) {
    out.Draw();
    std::filesystem::create_directories("render-out");
    std::string actual = "render-out/" + name + ".png";
    if (!out.Renderer().Screenshot(actual)) return "screenshot failed";
    std::string golden = std::string(EMBER_TEST_DIR) + "/golden/" + name + ".png";
    const char* update = std::getenv("EMBER_UPDATE_GOLDEN");
    // Only the exact value "1" replaces the golden file, and that run passes without comparing.
    if (update && std::string(update) == "1") {
        std::filesystem::copy_file(actual, golden, std::filesystem::copy_options::overwrite_existing);
        return "";
    }
    SDL_Surface* want = IMG_Load(golden.c_str());
    if (!want) return "no golden image " + golden + " (run with EMBER_UPDATE_GOLDEN=1 and look at it)";
    SDL_Surface* got = IMG_Load(actual.c_str());
    ImageDiff d = Compare(got, want);
    SDL_FreeSurface(want);
    SDL_FreeSurface(got);
    if (!d.sameSize) return "size differs from " + golden;
    // Small tolerance: font hinting or a library update may move an edge by a pixel.
    if (d.meanAbs > 1.5 || d.largeFraction > 0.005)
        return "differs from " + golden + ": mean " + std::to_string(d.meanAbs) + ", large " +
               std::to_string(d.largeFraction * 100) + "% (see " + std::filesystem::absolute(actual).string() + ")";
    return "";
}

}  // namespace ember::test
