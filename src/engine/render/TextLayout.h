// Turns a UTF-8 string into a picture of its lines. Each paragraph gets its
// direction levels from FriBidi; a line is cut into runs of one level and one
// font (the first font of the fallback list that has the glyphs), the runs are
// put in visual order, and each run is shaped by SDL_ttf/HarfBuzz. Numbers and
// Latin words inside Arabic thus keep their own left-to-right order.
//
// Text is drawn white (emoji keep their colours); the renderer tints it, so a
// fading or recoloured label reuses the same picture.
#pragma once

#include <string>
#include <vector>

#include "engine/render/FontSet.h"
#include "engine/render/Raster.h"

namespace ember {

enum class LineAlign { Left, Center, Right };

struct TextStyle {
    int px = 28;  // font size in output pixels
    bool bold = false;
    int wrapWidth = 0;  // 0: no wrapping
    LineAlign align = LineAlign::Center;
    std::string langHint;  // "zh", "ja" or empty (decided by the text)
};

// One run of a line, in visual order (left to right on screen).
struct TextRun {
    std::u32string text;  // logical order; a right-to-left run is laid out by the shaper
    FontFace face;
    int level;  // bidi embedding level (odd: right to left)
};

class TextLayout {
public:
    explicit TextLayout(FontSet& fonts) : fonts_(fonts) {}

    // The runs of one line (no line breaks inside), left to right.
    std::vector<TextRun> VisualRuns(const std::u32string& line, const std::string& langHint);
    // The paragraph split into lines that fit wrapWidth (every line of `text`, in order).
    std::vector<std::u32string> Wrap(const std::u32string& text, const TextStyle& style);
    // The whole text as a white picture; null for an empty text or when no font opens.
    SurfacePtr Render(const std::string& utf8, const TextStyle& style);
    // Pixel width of a line as it would be drawn.
    int MeasureLine(const std::u32string& line, const TextStyle& style);
    FontSet& Fonts() { return fonts_; }

private:
    struct Piece {
        SurfacePtr surface;
        int ascent = 0;
    };
    bool Japanese(const std::u32string& text, const std::string& hint) const;
    std::vector<TextRun> Runs(const std::u32string& line, const std::vector<int>& levels,
                              bool japanese);
    FontFace PickFace(char32_t c, FontFace current, bool haveCurrent, bool japanese);
    Piece RenderRun(const TextRun& run, const TextStyle& style);
    int RunWidth(const TextRun& run, const TextStyle& style);
    std::vector<int> Levels(const std::u32string& paragraph, int* baseLevel = nullptr);

    FontSet& fonts_;
};

}  // namespace ember
