// The reckoned height of a wrapped text, checked against lines the renderer
// draws: a name that fits, one that wraps, wide letters, a word too long for a
// line, line breaks, and no width at all.
#include <gtest/gtest.h>

#include <string>

#include "game/kit/TextSize.h"

namespace emberdeck {
namespace {

TEST(TextSize, LinesAsTheRendererWrapsThem) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        int lines;
        bool arabic = false;  // Arabic lines stand taller than Latin and Chinese ones
    };
    std::string chinese;
    for (int i = 0; i < 20; ++i)
        chinese += "葡";
    const Case cases[] = {
        {"a short name", "Open the starting bundle", 440, 1},
        {"wraps on screen at 440", "Have 5 bunches of grapes at once", 440, 2},
        {"fourteen wide letters a line", chinese, 440, 2},
        {"an Arabic name that fits", "امتلك 5 عناقيد عنب في وقت واحد", 440, 1, true},
        {"an Arabic name that wraps", "اقطع الشجرة العتيقة لتحصل على الخشب", 440, 2, true},
        {"a word wider than the line breaks inside", std::string(40, 'x'), 440, 2},
        {"a line break", "Sell\nBuy", 440, 2},
        {"no width: one line", "Have 5 bunches of grapes at once", 0, 1},
    };
    constexpr float kFont = 28;
    for (const Case& c : cases) {
        const float line = (c.arabic ? 1.5f : 1.3f) * kFont;
        EXPECT_FLOAT_EQ(TextSize::Height(c.text, kFont, c.width), c.lines * line) << c.what;
    }
    EXPECT_EQ(TextSize::Height("", kFont, 440), 0);
}

}  // namespace
}  // namespace emberdeck
