// Copying a drawn frame to what shows it (see FrameCopy.h).
#include "engine/backend/sdl/FrameCopy.h"

namespace ember {

bool CopyFrameToSurface(SDL_Surface* frame, SDL_Surface* screen) {
    if (!frame || !screen)
        return SDL_SetError("no frame or no window surface") == 0;
    if (frame->w == screen->w && frame->h == screen->h)
        return SDL_BlitSurface(frame, nullptr, screen, nullptr) == 0;
    // Same format (the usual case): the smoother stretch; else SDL's own scaled copy.
    if (frame->format->format == screen->format->format &&
        SDL_SoftStretchLinear(frame, nullptr, screen, nullptr) == 0)
        return true;
    return SDL_BlitScaled(frame, nullptr, screen, nullptr) == 0;
}

bool FrameToRgba(const SDL_Surface* frame, std::vector<uint32_t>& out) {
    const int w = frame->w, h = frame->h;
    const size_t n = size_t(w) * size_t(h);
    bool changed = out.size() != n;
    out.resize(n);
    const SDL_PixelFormat* f = frame->format;
    uint32_t* dst = out.data();
    uint32_t differs = 0;
    // The game's own frames (red, green, blue from the high byte down) in one pass of
    // shifts; other layouts through their masks.
    const bool xrgb =
        f->BytesPerPixel == 4 && f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u && f->Bmask == 0xFFu;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(frame->pixels) + size_t(y) * size_t(frame->pitch));
        if (xrgb) {
            for (int x = 0; x < w; ++x) {
                const uint32_t p = row[x];
                // Bytes R, G, B, A in memory: the canvas's order on a little-endian machine.
                const uint32_t v =
                    ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16) | 0xFF000000u;
                differs |= dst[x] ^ v;
                dst[x] = v;
            }
        } else {
            for (int x = 0; x < w; ++x) {
                const uint32_t p = row[x];
                const uint32_t r = (p & f->Rmask) >> f->Rshift;
                const uint32_t g = (p & f->Gmask) >> f->Gshift;
                const uint32_t b = (p & f->Bmask) >> f->Bshift;
                const uint32_t v = r | (g << 8) | (b << 16) | 0xFF000000u;
                differs |= dst[x] ^ v;
                dst[x] = v;
            }
        }
        dst += w;
    }
    return changed || differs != 0;
}

}  // namespace ember
