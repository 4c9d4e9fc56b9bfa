// How tall a wrapped text comes out (see TextSize.h).
#include "game/progress/TextSize.h"

#include <cstdint>

namespace emberdeck::TextSize {

namespace {
constexpr float kNarrow = 0.52f, kWide = 1.0f, kLineHeight = 1.3f;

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
    int lines = 1;
    float x = 0, word = 0;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = Next(utf8, i);
        if (c == '\n') {
            ++lines;
            x = word = 0;
            continue;
        }
        const float w = (IsWide(c) ? kWide : kNarrow) * fontSize;
        // Words of narrow letters move to the next line whole; wide letters break anywhere.
        if (c == ' ' || IsWide(c))
            word = 0;
        else
            word += w;
        x += w;
        if (width > 0 && x > width) {
            ++lines;
            x = c == ' ' ? 0 : (IsWide(c) || word >= width ? w : word);
            word = IsWide(c) ? 0 : word;
        }
    }
    return float(lines) * kLineHeight * fontSize;
}

}  // namespace emberdeck::TextSize
