// CPU picture helpers (see Raster.h).
#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ember {

namespace {
// Makes and alters 32-bit pictures pixel by pixel. NewSurface supplies the cleared surface that
// RoundedRect, Disc, ScaleArea and GrowAlpha fill and hand to the caller to own, null if it could
// not be made. The shapes are white with their coverage in the alpha, so Multiply can tint them
// afterwards. RadialCut, Multiply and BlendOver change a surface in place. Apart from ScaleArea,
// which converts its source, and InkBounds, which reads the format's masks, the functions take
// ARGB8888 for granted.
inline uint32_t White(float a) {
    uint32_t al = uint32_t(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
    return (al << 24) | 0xFFFFFF;
}
// Signed distance from p to a rounded box of half size (hx, hy) and corner radius r.
inline float RoundBoxDistance(float px, float py, float hx, float hy, float r) {
    // Folds the point into one quadrant and measures it from the centre of that corner's circle;
    // both values are positive only in the corner zone.
    float qx = std::fabs(px) - (hx - r), qy = std::fabs(py) - (hy - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // The root measures points outside the inner box, the min term those inside it. With hx = hy =
    // 10 and r = 4, the point (10, 0) gives 4 + 0 - 4 = 0, on the edge, and the centre gives 0 - 6
    // - 4 = -10.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}
}  // namespace

SurfacePtr NewSurface(int w, int h) {
    // A size below 1 becomes 1, so a caller asking for an empty picture gets one clear pixel and
    // not a failure.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                SDL_PIXELFORMAT_ARGB8888));
    if (s)
        SDL_memset(s->pixels, 0, size_t(s->pitch) * s->h);
    return s;
}

SurfacePtr ToArgb(SDL_Surface* s) {
    if (!s)
        return nullptr;
    // SDL makes a new surface even when the format already matches, so the source stays the
    // caller's to free.
    return SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
}

SurfacePtr RoundedRect(int w, int h, float radius, float strokeWidth) {
    SurfacePtr s = NewSurface(w, h);
    if (!s)
        return s;
    float hx = w * 0.5f, hy = h * 0.5f;
    // The radius stops at half the shorter side: a 40 x 20 box asked for 15 gets 10, which makes
    // its ends half circles.
    float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    for (int y = 0; y < h; ++y) {
        uint32_t* row = PixelRow(s.get(), y);
        for (int x = 0; x < w; ++x) {
            float d = RoundBoxDistance(x + 0.5f - hx, y + 0.5f - hy, hx, hy, r);
            // Coverage falls from 1 to 0 over one pixel across the edge: d = -0.5 gives 1, d = 0
            // gives 0.5, d = 0.5 gives 0.
            float a = std::clamp(0.5f - d, 0.0f, 1.0f);
            // Takes away the same shape shrunk by strokeWidth. For a width of 3, d = -1.5 keeps 1
            // - 0 = 1, while d = -4 leaves 1 - 1 = 0.
            if (strokeWidth > 0)
                a -= std::clamp(0.5f - (d + strokeWidth), 0.0f, 1.0f);
            row[x] = a > 0 ? White(a) : 0;
        }
    }
    return s;
}

SurfacePtr Disc(int w, int h) {
    SurfacePtr s = NewSurface(w, h);
    if (!s)
        return s;
    float hx = w * 0.5f, hy = h * 0.5f;
    for (int y = 0; y < h; ++y) {
        uint32_t* row = PixelRow(s.get(), y);
        for (int x = 0; x < w; ++x) {
            // Distance in units of the radius, so an oval box gives an ellipse.
            float nx = (x + 0.5f - hx) / hx, ny = (y + 0.5f - hy) / hy;
            // Scaling by the shorter half size turns the distance back into pixels. This is exact
            // for a circle; in a 40 x 20 box the fade is about two pixels wide at the ends of the
            // long axis.
            float d = (std::sqrt(nx * nx + ny * ny) - 1) * std::min(hx, hy);
            float a = std::clamp(0.5f - d, 0.0f, 1.0f);
            row[x] = a > 0 ? White(a) : 0;
        }
    }
    return s;
}

void RadialCut(SDL_Surface* s, float amount) {
    if (amount >= 1)
        return;
    float limit = std::max(amount, 0.0f) * 2 * float(M_PI);
    float cx = s->w * 0.5f, cy = s->h * 0.5f;
    for (int y = 0; y < s->h; ++y) {
        uint32_t* row = PixelRow(s, y);
        for (int x = 0; x < s->w; ++x) {
            // Angle from straight up, clockwise on screen.
            float ang = std::atan2(x + 0.5f - cx, cy - (y + 0.5f));
            // atan2 gives negative angles for the left half; a full turn is added so they run on
            // from the right half. Nine o'clock becomes three quarters of a turn and is cleared
            // when amount is 0.5.
            if (ang < 0)
                ang += 2 * float(M_PI);
            if (ang > limit)
                row[x] = 0;
        }
    }
}

SurfacePtr ScaleArea(SDL_Surface* src, int w, int h) {
    SurfacePtr out = NewSurface(w, h);
    // An absent or empty source yields a clear picture of the wanted size.
    if (!out || !src || src->w <= 0 || src->h <= 0)
        return out;
    SurfacePtr argb = ToArgb(src);
    if (!argb)
        return out;
    // Source pixels per output pixel. From 100 to 40 wide sx is 2.5, so output column 1 spans 2.5
    // to 5: half of source column 2 and all of 3 and 4.
    float sx = float(argb->w) / w, sy = float(argb->h) / h;
    for (int y = 0; y < h; ++y) {
        float y0 = y * sy, y1 = (y + 1) * sy;
        uint32_t* orow = PixelRow(out.get(), y);
        for (int x = 0; x < w; ++x) {
            float x0 = x * sx, x1 = (x + 1) * sx;
            float a = 0, r = 0, g = 0, b = 0, area = 0;
            // The upper bound is also held to the source height, as rounding in y1 could otherwise
            // reach one row too far.
            for (int yy = int(y0); yy < std::min(int(std::ceil(y1)), argb->h); ++yy) {
                float wy = std::min(y1, float(yy + 1)) - std::max(y0, float(yy));
                if (wy <= 0)
                    continue;
                const uint32_t* irow = PixelRow(argb.get(), yy);
                for (int xx = int(x0); xx < std::min(int(std::ceil(x1)), argb->w); ++xx) {
                    float wx = std::min(x1, float(xx + 1)) - std::max(x0, float(xx));
                    if (wx <= 0)
                        continue;
                    float wgt = wx * wy;
                    uint32_t p = irow[xx];
                    // Colours are summed by alpha times area. An opaque red pixel averaged with an
                    // equally large clear one gives alpha 128 and still full red, not a darker
                    // one.
                    float pa = float(p >> 24) * wgt;
                    a += pa;
                    r += float((p >> 16) & 0xFF) * pa;
                    g += float((p >> 8) & 0xFF) * pa;
                    b += float(p & 0xFF) * pa;
                    area += wgt;
                }
            }
            // Nothing visible was covered; leaving here also avoids dividing by zero below.
            if (a <= 0 || area <= 0) {
                orow[x] = 0;
                continue;
            }
            uint32_t oa = uint32_t(std::min(255.0f, a / area + 0.5f));
            uint32_t orr = uint32_t(std::min(255.0f, r / a + 0.5f));
            uint32_t og = uint32_t(std::min(255.0f, g / a + 0.5f));
            uint32_t ob = uint32_t(std::min(255.0f, b / a + 0.5f));
            orow[x] = (oa << 24) | (orr << 16) | (og << 8) | ob;
        }
    }
    return out;
}

// The result has the source's size, so growth past the border is lost unless the source has r
// clear pixels around its ink. src must not be null.
SurfacePtr GrowAlpha(SDL_Surface* src, int r) {
    SurfacePtr out = NewSurface(src->w, src->h);
    if (!out)
        return out;
    std::vector<int> offsets;  // the disc of radius r, as (dx, dy) pairs
    // The extra r in the limit rounds the disc out to about r + 0.5. For r = 1 the limit is 2,
    // which takes in the diagonals; for r = 2 it is 6, which keeps (2, 1) but drops (2, 2).
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (dx * dx + dy * dy <= r * r + r)
                offsets.push_back(dx), offsets.push_back(dy);
    for (int y = 0; y < src->h; ++y) {
        uint32_t* orow = PixelRow(out.get(), y);
        for (int x = 0; x < src->w; ++x) {
            uint32_t best = 0;
            // Steps by whole pairs and stops at 255, since no neighbour can raise the maximum
            // further.
            for (size_t k = 0; k < offsets.size() && best < 255; k += 2) {
                int xx = x + offsets[k], yy = y + offsets[k + 1];
                if (xx < 0 || yy < 0 || xx >= src->w || yy >= src->h)
                    continue;
                best = std::max(best, PixelRow(src, yy)[xx] >> 24);
            }
            orow[x] = best ? (best << 24) | 0xFFFFFF : 0;
        }
    }
    return out;
}

void Multiply(SDL_Surface* s, Color c) {
    if (c == Color::White())
        return;
    for (int y = 0; y < s->h; ++y) {
        uint32_t* row = PixelRow(s, y);
        for (int x = 0; x < s->w; ++x) {
            uint32_t p = row[x];
            // The factors must lie within 0..1: a product above 255 would spill into the next
            // channel's bits when packed.
            uint32_t a = uint32_t(((p >> 24) & 0xFF) * c.a + 0.5f);
            uint32_t r = uint32_t(((p >> 16) & 0xFF) * c.r + 0.5f);
            uint32_t g = uint32_t(((p >> 8) & 0xFF) * c.g + 0.5f);
            uint32_t b = uint32_t((p & 0xFF) * c.b + 0.5f);
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

void BlendOver(SDL_Surface* dst, SDL_Surface* src, int ox, int oy) {
    for (int y = 0; y < src->h; ++y) {
        int dy = y + oy;
        if (dy < 0 || dy >= dst->h)
            continue;
        const uint32_t* srow = PixelRow(src, y);
        uint32_t* drow = PixelRow(dst, dy);
        for (int x = 0; x < src->w; ++x) {
            int dx = x + ox;
            if (dx < 0 || dx >= dst->w)
                continue;
            uint32_t s = srow[x], d = drow[dx];
            float sa = (s >> 24) / 255.0f, da = (d >> 24) / 255.0f;
            // The alpha of both layers together, where dst counts only as far as src lets it
            // through.
            float oa = sa + da * (1 - sa);
            if (oa <= 0) {
                drow[dx] = 0;
                continue;
            }
            // Alpha is straight, so the weighted sum is divided by oa again. Over a clear pixel
            // this reduces to sc * sa / sa, and the source colour arrives unchanged.
            auto ch = [&](int shift) {
                float sc = float((s >> shift) & 0xFF), dc = float((d >> shift) & 0xFF);
                return uint32_t((sc * sa + dc * da * (1 - sa)) / oa + 0.5f);
            };
            drow[dx] = (uint32_t(oa * 255 + 0.5f) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
        }
    }
}

SDL_Rect InkBounds(SDL_Surface* s, int alpha) {
    SDL_Rect r{0, 0, 0, 0};
    if (!s || s->format->BytesPerPixel != 4)
        return r;
    // The bounds start inside out, so x1 stays below x0 if no pixel qualifies and the empty
    // rectangle is returned.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    const uint32_t amask = s->format->Amask;
    const int ashift = s->format->Ashift;
    for (int y = 0; y < s->h; ++y) {
        const uint32_t* row = PixelRow(s, y);
        for (int x = 0; x < s->w; ++x) {
            // A format without an alpha mask reads as 0 here, so its pixels count only when
            // `alpha` is 0 or less.
            if (int((row[x] & amask) >> ashift) < alpha)
                continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    // Both ends are inclusive, hence the + 1: ink in columns 3 to 7 is 5 wide.
    if (x1 >= x0)
        r = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return r;
}

}  // namespace ember
