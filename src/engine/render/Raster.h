// Pictures made on the CPU before they become textures: smooth rounded
// rectangles and rings, radial fills, good-looking downscaling of emoji, and the
// grown mask that outlines a text. All surfaces are ARGB8888 with straight alpha.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/Math.h"

namespace ember {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Row y of a 32-bit surface.
inline uint32_t* PixelRow(SDL_Surface* s, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}

SurfacePtr NewSurface(int w, int h);  // transparent
// The same pixels in ARGB8888 (any other format is converted).
SurfacePtr ToArgb(SDL_Surface* s);

// A white rounded rectangle with soft edges; strokeWidth > 0 gives only its ring.
SurfacePtr RoundedRect(int w, int h, float radius, float strokeWidth = 0);
// A white disc filling the box.
SurfacePtr Disc(int w, int h);
// Clears what lies beyond `amount` (0..1) of a turn, starting at the top and
// going clockwise, as a radial timer fills.
void RadialCut(SDL_Surface* s, float amount);
// Area-averaged resize (colours weighted by alpha, so edges do not darken).
SurfacePtr ScaleArea(SDL_Surface* src, int w, int h);
// The alpha grown by r pixels, as a white mask: the outline under a text.
SurfacePtr GrowAlpha(SDL_Surface* src, int r);
// Multiplies every pixel by a colour (a white mask becomes that colour).
void Multiply(SDL_Surface* s, Color c);
// The smallest rectangle holding every pixel of at least `alpha` (0..255); empty
// (w = 0) when there is none.
SDL_Rect InkBounds(SDL_Surface* s, int alpha);
// Copies src over dst at (x, y), blending by src alpha.
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y);

}  // namespace ember
