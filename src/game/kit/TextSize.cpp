// How tall a wrapped text comes out (see TextSize.h).
#include "game/kit/TextSize.h"

#include <cstdint>

#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace emberdeck::TextSize {

namespace {
// Advances in font sizes, measured on the game's fonts: small Latin letters about
// 0.58, capitals 0.68, Arabic letters 0.45, a space 0.3; Chinese, Japanese and
// emoji a full size.
constexpr float kNarrow = 0.58f, kCapital = 0.68f, kArabic = 0.45f, kSpace = 0.3f, kWide = 1.0f;
constexpr float kLineHeight = 1.3f;
constexpr float kArabicLineHeight = 1.5f;  // its letters reach higher and lower
constexpr float kRoom = 0.95f;             // of the width a line is reckoned to fill

// The next code point of s from i (advancing i); a broken byte counts as one letter.
char32_t Next(const std::string& s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    if (i + len > s.size())
        len = 1;
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    return c;
}

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) || c >= 0x1F300;
}
}  // namespace

float Height(const std::string& utf8, float fontSize, float width) {
    if (utf8.empty() || fontSize <= 0)
        return 0;
    // A panel's text is drawn at the player's text size, wrapped in the same width.
    fontSize *= ember::Text::screenScale;
    // The renderer knows exactly, with the fonts it draws with.
    if (ember::TextMetrics* metrics = ember::TextMetrics::Current())
        return metrics->WrappedHeight(utf8, fontSize, width);
    // A line takes words while they fit; a word wider than a line breaks inside
    // it; wide letters are words of their own. The widths lean wide, so a box is
    // rather a little tall than overrun by its text.
    const float room = width * kRoom;
    int lines = 1;
    float line = 0;
    auto place = [&](float w) {
        if (room <= 0) {
            line += w;
            return;
        }
        if (line > 0 && line + w > room) {
            ++lines;
            line = 0;
        }
        while (w > room) {
            ++lines;
            w -= room;
        }
        line += w;
    };
    float word = 0;
    bool anyArabic = false;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = Next(utf8, i);
        if (c == '\n') {
            place(word);
            word = 0;
            ++lines;
            line = 0;
        } else if (c == ' ') {
            place(word);
            word = 0;
            if (line > 0)
                line += kSpace * fontSize;  // a space at a line's end does not wrap
        } else if (IsWide(c)) {
            place(word);
            word = 0;
            place(kWide * fontSize);
        } else {
            const bool arabic = c >= 0x0600 && c <= 0x06FF;
            anyArabic = anyArabic || arabic;
            word += (c >= 'A' && c <= 'Z' ? kCapital : arabic ? kArabic : kNarrow) * fontSize;
        }
    }
    place(word);
    return float(lines) * (anyArabic ? kArabicLineHeight : kLineHeight) * fontSize;
}

}  // namespace emberdeck::TextSize
