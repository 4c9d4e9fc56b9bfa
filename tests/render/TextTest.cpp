// Text without looking at pixels: bidi runs in visual order, font choice per
// script (and the lazy loading of the big fonts), wrapping, and the cache that
// keeps a frame of many labels from shaping again.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Offscreen.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace ember::test {
namespace {

std::string Runs(TextLayout& layout, const std::string& s, const std::string& hint = "") {
    std::string out;
    for (const TextRun& r : layout.VisualRuns(DecodeUtf8(s), hint)) {
        if (!out.empty())
            out += "|";
        out += EncodeUtf8(r.text);
    }
    return out;
}

TEST(Bidi, RunsComeInVisualOrder) {
    FontSet fonts;
    TextLayout layout(fonts);
    struct Case {
        const char* text;
        const char* runs;  // left to right on screen
    } cases[] = {
        {"Gather wood", "Gather wood"},
        // The Arabic sentence reads from the right: its first word is rightmost,
        // while the number and the Latin word keep their own order.
        {"اجمع 25 قطعة", " قطعة|25|اجمع "},
        {"في Emberdeck اليوم", " اليوم|Emberdeck|في "},
        {"Score: مرحبا", "Score: |مرحبا"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Runs(layout, c.text), c.runs) << c.text;
}

TEST(Bidi, BracketsOfRightToLeftTextAreMirrored) {
    FontSet fonts;
    TextLayout layout(fonts);
    struct Case {
        const char* text;
        const char* runs;  // left to right on screen, as drawn
    } cases[] = {
        // A heading with its count: the count stays in brackets, on the left.
        {"المهام (1/7)", "(|1/7|)|المهام "},
        {"مهمة (خشب)", "(|خشب|)|مهمة "},
        {"أ «ب» [ج]", "[|ج|]| |«|ب|»|أ "},
        // Left-to-right text keeps its brackets as they are.
        {"Tasks (1/7)", "Tasks (1/7)"},
        {"Score: (مرحبا)", "Score: (|مرحبا|)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Runs(layout, c.text), c.runs) << c.text;
}

TEST(Bidi, EachScriptGetsItsFont) {
    FontSet fonts;
    TextLayout layout(fonts);
    auto faces = [&](const std::string& s, const std::string& hint = "") {
        std::vector<FontFace> out;
        for (const TextRun& r : layout.VisualRuns(DecodeUtf8(s), hint))
            out.push_back(r.face);
        return out;
    };
    EXPECT_EQ(faces("Wood"), std::vector<FontFace>{FontFace::Latin});
    EXPECT_EQ(faces("木材"), std::vector<FontFace>{FontFace::Chinese});
    EXPECT_EQ(faces("木材", "ja"), std::vector<FontFace>{FontFace::Japanese});
    EXPECT_EQ(faces("木を集める"), std::vector<FontFace>{FontFace::Japanese});  // kana say Japanese
    EXPECT_EQ(faces("خشب"), std::vector<FontFace>{FontFace::Arabic});
    EXPECT_EQ(faces("Ember 🔥"), (std::vector<FontFace>{FontFace::Latin, FontFace::Emoji}));
}

TEST(Fonts, BigFontsOpenOnlyWhenNeeded) {
    FontSet fonts;
    TextLayout layout(fonts);
    TextStyle style;
    ASSERT_NE(layout.Render("Wood and stone", style), nullptr);
    EXPECT_TRUE(fonts.IsLoaded(FontFace::Latin));
    EXPECT_FALSE(fonts.IsLoaded(FontFace::Chinese));
    EXPECT_FALSE(fonts.IsLoaded(FontFace::Arabic));
    ASSERT_NE(layout.Render("木材", style), nullptr);
    EXPECT_TRUE(fonts.IsLoaded(FontFace::Chinese));
}

TEST(Fonts, AMissingFontIsLoggedOnceAndTheNextOneDraws) {
    Log::SetQuiet(true);
    Log::Clear();
    FontSet fonts;
    fonts.SetFile(FontFace::Latin, false, {"/nonexistent/NotoSans-Regular.ttf", 0});
    fonts.SetFile(FontFace::Latin, true, {"/nonexistent/NotoSans-Bold.ttf", 0});
    TextLayout layout(fonts);
    TextStyle style;
    // Latin letters fall to the next font that has them (the CJK fonts carry Latin too).
    SurfacePtr a = layout.Render("Wood", style);
    SurfacePtr b = layout.Render("Stone", style);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    int lines = 0;
    for (const std::string& e : Log::Errors())
        lines += e.find("font Noto Sans not found") != std::string::npos;
    EXPECT_EQ(lines, 1);
    Log::SetQuiet(false);
}

TEST(Wrap, LinesFitTheWidth) {
    FontSet fonts;
    TextLayout layout(fonts);
    TextStyle style;
    style.px = 20;
    style.wrapWidth = 160;
    for (const char* s : {"Gather wood, build a house and survive the long winter",
                          "收集木材，建造房屋，熬过漫长的冬天，等待春天到来。",
                          "اجمع الخشب وابن بيتا واصمد في الشتاء الطويل"}) {
        auto lines = layout.Wrap(DecodeUtf8(s), style);
        EXPECT_GE(lines.size(), 2u) << s;
        for (const auto& l : lines)
            EXPECT_LE(layout.MeasureLine(l, style), style.wrapWidth) << EncodeUtf8(l);
    }
    // Explicit line breaks are kept, and a word longer than the width is cut.
    EXPECT_EQ(layout.Wrap(U"one\ntwo", style).size(), 2u);
    EXPECT_GE(layout.Wrap(U"Supercalifragilisticexpialidocious", style).size(), 2u);
}

// A picture or a letter too wide for its line is never parted from what joins it:
// the heart's emoji selector, an accent, an Arabic vowel mark.
TEST(Wrap, AJoinerStaysWithTheCharacterBeforeIt) {
    FontSet fonts;
    TextLayout layout(fonts);
    TextStyle style;
    style.px = 40;
    style.wrapWidth = 4;  // narrower than any one character
    Log::SetQuiet(true);
    Log::Clear();
    for (const char* s : {"❤️", "e\u0301e\u0301", "بَبَ"}) {
        const std::u32string text = DecodeUtf8(s);
        std::u32string rebuilt;
        for (const std::u32string& line : layout.Wrap(text, style)) {
            ASSERT_FALSE(line.empty()) << s;
            EXPECT_FALSE(line[0] == 0xFE0F || line[0] == 0x0301 || line[0] == 0x064E)
                << s << ": a line starts with a joiner";
            rebuilt += line;
        }
        EXPECT_EQ(rebuilt, text) << s;
    }
    // A joiner measured alone has no font to draw it.
    EXPECT_FALSE(Log::Contains("no font has the character")) << Log::Errors().front();
    Log::SetQuiet(false);
}

// Japanese breaks where one word ends and the next begins, never inside a word:
// at every width, each line is a whole number of the words the text is made of.
TEST(Wrap, JapaneseBreaksBetweenWords) {
    FontSet fonts;
    TextLayout layout(fonts);
    TextStyle style;
    style.px = 20;
    style.langHint = "ja";
    struct Case {
        const char* text;
        std::vector<std::u32string> words;
    } cases[] = {
        {"さすらい人", {U"さすらい", U"人"}},
        {"大いなる守りの陣", {U"大いなる", U"守りの", U"陣"}},
        {"アイデアに残る。", {U"アイデアに", U"残る。"}},
    };
    for (const Case& c : cases) {
        for (int width = 40; width <= 200; width += 10) {
            style.wrapWidth = width;
            std::u32string rebuilt;
            for (const std::u32string& line : layout.Wrap(DecodeUtf8(c.text), style)) {
                if (!rebuilt.empty()) {
                    // The break before this line: at a word's edge, or inside a word
                    // too wide for any line.
                    size_t at = rebuilt.size(), start = 0;
                    for (const std::u32string& w : c.words) {
                        if (at > start && at < start + w.size() &&
                            layout.MeasureLine(w, style) <= width)
                            ADD_FAILURE() << c.text << " at " << width
                                          << " breaks inside a word before " << EncodeUtf8(line);
                        start += w.size();
                    }
                }
                rebuilt += line;
            }
            EXPECT_EQ(EncodeUtf8(rebuilt), c.text);
        }
    }
}

TEST(TextCache, AFrameOfLabelsShapesOnce) {
    World world;
    Camera camera;
    Offscreen out(640, 360, "");
    auto* canvas = world.Root()->AddChild<Canvas>("UI");
    for (int i = 0; i < 50; ++i) {
        auto* t = canvas->AddChild<Text>("T");
        t->text = "Card " + std::to_string(i % 10);
        t->SetSize({300, 60});
        t->SetLocalPosition({float(i % 5) * 300 - 600, float(i / 5) * 80 - 400, 0});
    }
    out.Draw(world, camera);
    size_t shaped = out.Renderer().Texts().Shaped();
    EXPECT_EQ(shaped, 10u);  // ten different strings
    out.Draw(world, camera);
    out.Draw(world, camera);
    EXPECT_EQ(out.Renderer().Texts().Shaped(), shaped);
    // A colour change is a new picture; a fade is not.
    static_cast<Text*>(canvas->Child(0))->color.a = 0.5f;
    out.Draw(world, camera);
    EXPECT_EQ(out.Renderer().Texts().Shaped(), shaped);
    static_cast<Text*>(canvas->Child(0))->color = Color::FromHex("#FF0000");
    out.Draw(world, camera);
    EXPECT_EQ(out.Renderer().Texts().Shaped(), shaped + 1);
}

TEST(TextCache, StaysWithinItsBudget) {
    FontSet fonts;
    TextLayout layout(fonts);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    {
        TextCache cache(r, layout, false, 200 * 1024);
        for (int i = 0; i < 400; ++i) {
            TextKey k;
            k.text = "label number " + std::to_string(i);
            k.px = 24;
            ASSERT_NE(cache.Get(k), nullptr);
        }
        EXPECT_LE(cache.Bytes(), 200u * 1024);
        EXPECT_LT(cache.Count(), 400u);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
}

TEST(Utf8, BrokenBytesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9z"), U"aéz");
    EXPECT_EQ(DecodeUtf8("a\xFFz"), U"a\uFFFDz");
    EXPECT_EQ(DecodeUtf8("\xE6\x9C"), U"\uFFFD\uFFFD");  // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong
    EXPECT_EQ(EncodeUtf8(U"木🔥"), "木🔥");
}

}  // namespace
}  // namespace ember::test
