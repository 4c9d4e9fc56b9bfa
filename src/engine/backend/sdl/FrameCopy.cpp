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

bool CopyFramePartsToSurface(SDL_Surface* frame, SDL_Surface* screen,
                             const std::vector<SDL_Rect>& parts) {
    if (!frame || !screen)
        return SDL_SetError("no frame or no window surface") == 0;
    if (frame->w != screen->w || frame->h != screen->h)
        return CopyFrameToSurface(frame, screen);
    for (SDL_Rect part : parts)  // the blit cuts its rectangles: each one a copy
        if (SDL_BlitSurface(frame, &part, screen, &part) != 0)
            return false;
    return true;
}

namespace {
// Converts the rows [y0, y1) between columns [x0, x1) into out (the frame's width a
// row); true when any pixel there changed.
bool ConvertPart(const SDL_Surface* frame, uint32_t* out, int x0, int x1, int y0, int y1) {
    const int w = frame->w;
    const SDL_PixelFormat* f = frame->format;
    uint32_t differs = 0;
    // The game's own frames (red, green, blue from the high byte down) in one pass of
    // shifts; other layouts through their masks.
    const bool xrgb =
        f->BytesPerPixel == 4 && f->Rmask == 0xFF0000u && f->Gmask == 0xFF00u && f->Bmask == 0xFFu;
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(frame->pixels) + size_t(y) * size_t(frame->pitch));
        uint32_t* dst = out + size_t(y) * size_t(w);
        if (xrgb) {
            for (int x = x0; x < x1; ++x) {
                const uint32_t p = row[x];
                // Bytes R, G, B, A in memory: the canvas's order on a little-endian machine.
                const uint32_t v =
                    ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16) | 0xFF000000u;
                differs |= dst[x] ^ v;
                dst[x] = v;
            }
        } else {
            for (int x = x0; x < x1; ++x) {
                const uint32_t p = row[x];
                const uint32_t r = (p & f->Rmask) >> f->Rshift;
                const uint32_t g = (p & f->Gmask) >> f->Gshift;
                const uint32_t b = (p & f->Bmask) >> f->Bshift;
                const uint32_t v = r | (g << 8) | (b << 16) | 0xFF000000u;
                differs |= dst[x] ^ v;
                dst[x] = v;
            }
        }
    }
    return differs != 0;
}
}  // namespace

bool FrameToRgba(const SDL_Surface* frame, std::vector<uint32_t>& out) {
    const size_t n = size_t(frame->w) * size_t(frame->h);
    const bool changed = out.size() != n;
    out.resize(n);
    return ConvertPart(frame, out.data(), 0, frame->w, 0, frame->h) || changed;
}

bool FrameToRgba(const SDL_Surface* frame, std::vector<uint32_t>& out,
                 const std::vector<SDL_Rect>& parts) {
    if (out.size() != size_t(frame->w) * size_t(frame->h))
        return FrameToRgba(frame, out);
    bool changed = false;
    const SDL_Rect whole{0, 0, frame->w, frame->h};
    for (const SDL_Rect& part : parts) {
        SDL_Rect in;
        if (SDL_IntersectRect(&part, &whole, &in))
            changed |= ConvertPart(frame, out.data(), in.x, in.x + in.w, in.y, in.y + in.h);
    }
    return changed;
}

}  // namespace ember
