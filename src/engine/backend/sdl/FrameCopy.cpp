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

void FrameToRgba(const SDL_Surface* frame, std::vector<uint32_t>& out) {
    const int w = frame->w, h = frame->h;
    out.resize(size_t(w) * size_t(h));
    const SDL_PixelFormat* f = frame->format;
    uint32_t* dst = out.data();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(frame->pixels) + size_t(y) * size_t(frame->pitch));
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t r = (p & f->Rmask) >> f->Rshift;
            const uint32_t g = (p & f->Gmask) >> f->Gshift;
            const uint32_t b = (p & f->Bmask) >> f->Bshift;
            // Bytes R, G, B, A in memory: the canvas's order on a little-endian machine.
            *dst++ = r | (g << 8) | (b << 16) | 0xff000000u;
        }
    }
}

}  // namespace ember
