// Showing a frame drawn at the device's pixels: where the window's surface counts
// points, the whole picture is fitted into it (not its top-left corner), and the
// browser's canvas gets the colours in its own byte order, only when they changed.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/backend/sdl/FrameCopy.h"

namespace ember::test {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Make(int w, int h, Uint32 format) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), &SDL_FreeSurface);
}

Uint32 At(SDL_Surface* s, int x, int y) {
    Uint32 p = 0;
    std::memcpy(&p, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    Uint8 r, g, b;
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return Uint32(r) << 16 | Uint32(g) << 8 | b;
}

// A frame with four coloured quarters: red, green above; blue, white below.
Surface Quarters(int w, int h) {
    Surface f = Make(w, h, SDL_PIXELFORMAT_RGB888);
    const Uint32 colours[4] = {SDL_MapRGB(f->format, 255, 0, 0), SDL_MapRGB(f->format, 0, 255, 0),
                               SDL_MapRGB(f->format, 0, 0, 255),
                               SDL_MapRGB(f->format, 255, 255, 255)};
    for (int q = 0; q < 4; ++q) {
        SDL_Rect r{(q % 2) * w / 2, (q / 2) * h / 2, w / 2, h / 2};
        SDL_FillRect(f.get(), &r, colours[q]);
    }
    return f;
}

TEST(FrameCopy, TheWholeFrameShowsOnASurfaceOfAnySize) {
    struct Case {
        int sw, sh;
        Uint32 format;
    } cases[] = {
        {200, 100, SDL_PIXELFORMAT_RGB888},   // pixels and points alike
        {100, 50, SDL_PIXELFORMAT_RGB888},    // ratio 2: the surface counts points
        {76, 38, SDL_PIXELFORMAT_RGB888},     // ratio 2.625
        {100, 50, SDL_PIXELFORMAT_BGR888},    // another byte order as well
        {300, 150, SDL_PIXELFORMAT_ARGB8888}  // a larger surface is filled too
    };
    Surface frame = Quarters(200, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sw) + "x" + std::to_string(c.sh));
        Surface screen = Make(c.sw, c.sh, c.format);
        SDL_FillRect(screen.get(), nullptr, 0);
        ASSERT_TRUE(CopyFrameToSurface(frame.get(), screen.get())) << SDL_GetError();
        const int x1 = c.sw / 4, x2 = c.sw * 3 / 4, y1 = c.sh / 4, y2 = c.sh * 3 / 4;
        EXPECT_EQ(At(screen.get(), x1, y1), 0xFF0000u);
        EXPECT_EQ(At(screen.get(), x2, y1), 0x00FF00u);
        EXPECT_EQ(At(screen.get(), x1, y2), 0x0000FFu);
        EXPECT_EQ(At(screen.get(), x2, y2), 0xFFFFFFu);
    }
}

TEST(FrameCopy, NoSurfaceIsAnErrorNotACrash) {
    Surface frame = Quarters(4, 4);
    EXPECT_FALSE(CopyFrameToSurface(frame.get(), nullptr));
    EXPECT_FALSE(CopyFrameToSurface(nullptr, frame.get()));
}

TEST(FrameCopy, TheCanvasGetsOpaqueRgbaBytesWithoutRowPadding) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        // An odd width, so a padded row would shift the next one.
        Surface f = Make(3, 2, format);
        SDL_FillRect(f.get(), nullptr, SDL_MapRGB(f->format, 0x12, 0x34, 0x56));
        SDL_Rect last{2, 1, 1, 1};
        SDL_FillRect(f.get(), &last, SDL_MapRGB(f->format, 0xAB, 0xCD, 0xEF));
        std::vector<uint32_t> rgba;
        EXPECT_TRUE(FrameToRgba(f.get(), rgba));
        ASSERT_EQ(rgba.size(), 6u);
        const auto* bytes = reinterpret_cast<const Uint8*>(rgba.data());
        const Uint8 first[4] = {0x12, 0x34, 0x56, 0xFF}, end[4] = {0xAB, 0xCD, 0xEF, 0xFF};
        EXPECT_EQ(std::memcmp(bytes, first, 4), 0);
        EXPECT_EQ(std::memcmp(bytes + 5 * 4, end, 4), 0);
        // The same picture again is nothing new; one changed pixel is.
        EXPECT_FALSE(FrameToRgba(f.get(), rgba));
        SDL_FillRect(f.get(), &last, SDL_MapRGB(f->format, 0xAB, 0xCD, 0xEE));
        EXPECT_TRUE(FrameToRgba(f.get(), rgba));
    }
}

TEST(FrameCopy, OnlyTheChangedPartsAreCopiedAndConverted) {
    // The window and the canvas hold the last frame; the new one differs in two parts.
    Surface frame = Quarters(200, 100);
    Surface screen = Make(200, 100, SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(CopyFrameToSurface(frame.get(), screen.get()));
    std::vector<uint32_t> rgba;
    FrameToRgba(frame.get(), rgba);
    const std::vector<SDL_Rect> parts = {{10, 10, 20, 20}, {150, 60, 30, 30}};
    SDL_FillRect(frame.get(), nullptr, SDL_MapRGB(frame->format, 0x10, 0x20, 0x30));
    ASSERT_TRUE(CopyFramePartsToSurface(frame.get(), screen.get(), parts));
    EXPECT_TRUE(FrameToRgba(frame.get(), rgba, parts));
    EXPECT_FALSE(FrameToRgba(frame.get(), rgba, parts));  // handed over already
    struct Point {
        int x, y;
        Uint32 rgb;
    } points[] = {{10, 10, 0x102030},  {29, 29, 0x102030},  {30, 30, 0xFF0000}, {150, 60, 0x102030},
                  {179, 89, 0x102030}, {149, 60, 0xFFFFFF}, {120, 20, 0x00FF00}};
    for (const Point& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(At(screen.get(), p.x, p.y), p.rgb);
        const Uint32 v = rgba[size_t(p.y) * 200 + size_t(p.x)];
        EXPECT_EQ(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF), p.rgb);
    }
    // A buffer of another size is made whole, whatever the parts say.
    std::vector<uint32_t> fresh(7);
    EXPECT_TRUE(FrameToRgba(frame.get(), fresh, parts));
    EXPECT_EQ(fresh[0], 0xFF302010u);
}

}  // namespace
}  // namespace ember::test
