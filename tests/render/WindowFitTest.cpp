// Where a new window opens: whole on the display, its shape kept.
#include <gtest/gtest.h>

#include "engine/backend/WindowFit.h"

namespace ember {
namespace {

TEST(WindowFit, ADefaultWindowFitsASmallDisplayAndKeepsItsShape) {
    struct Case {
        int w, h;
        WindowRect usable;
        WindowRect want;
    };
    const Case cases[] = {
        // 1280x720 on 1024x768: narrowed to the width, 16:9 kept, centred below the title bar.
        {1280, 720, {0, 0, 1024, 768}, {0, 111, 1024, 576}},
        // Room enough: the size asked for, centred in the usable area beside a dock.
        {1280, 720, {64, 0, 1856, 1080}, {352, 195, 1280, 720}},
        // A short display: the height decides.
        {1280, 720, {0, 0, 1600, 600}, {293, 30, 1013, 570}},
        // Nothing known of the display: the size asked for.
        {1280, 720, {0, 0, 0, 0}, {0, 0, 1280, 720}},
    };
    for (const Case& c : cases) {
        const WindowRect got = FitWindowToDisplay(c.w, c.h, c.usable, 30);
        SCOPED_TRACE(std::to_string(c.usable.w) + "x" + std::to_string(c.usable.h));
        EXPECT_EQ(got.x, c.want.x);
        EXPECT_EQ(got.y, c.want.y);
        EXPECT_EQ(got.w, c.want.w);
        EXPECT_EQ(got.h, c.want.h);
        if (c.usable.w > 0) {
            EXPECT_GE(got.x, c.usable.x);
            EXPECT_LE(got.x + got.w, c.usable.x + c.usable.w);
            EXPECT_LE(got.y + got.h, c.usable.y + c.usable.h);
        }
    }
}

}  // namespace
}  // namespace ember
