// Showing a frame drawn at the window's pixels. The window's own surface may count
// points instead (the browser's canvas does, and so may a scaled desktop), so a frame
// larger than that surface is fitted to it whole rather than cut at its top-left.
// The browser's canvas takes the pixels as RGBA bytes, converted here.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace ember {

// Copies frame onto screen, scaled when their sizes differ. False (with SDL's reason
// left in SDL_GetError) when SDL cannot copy.
bool CopyFrameToSurface(SDL_Surface* frame, SDL_Surface* screen);
// Copies only the parts of frame that changed onto a screen of its own size that holds
// the rest of it already. False when SDL cannot copy.
bool CopyFramePartsToSurface(SDL_Surface* frame, SDL_Surface* screen,
                             const std::vector<SDL_Rect>& parts);

// The frame's pixels as RGBA bytes in memory (opaque), row after row without padding,
// as a canvas's ImageData holds them. out is reused from frame to frame; false when it
// already held this very picture (nothing to hand over again). With parts, only those
// are converted (out holding the rest of the frame already; else it is made whole).
bool FrameToRgba(const SDL_Surface* frame, std::vector<uint32_t>& out);
bool FrameToRgba(const SDL_Surface* frame, std::vector<uint32_t>& out,
                 const std::vector<SDL_Rect>& parts);

}  // namespace ember
