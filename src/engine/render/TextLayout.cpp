// Bidi runs, font fallback, wrapping and line composition (see TextLayout.h).
#include "engine/render/TextLayout.h"

#include <fribidi.h>

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Utf8.h"

namespace ember {

namespace {

bool IsKana(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF);
}

// Characters that never start a run of their own: they belong to what precedes
// them (emoji joiners and modifiers, variation selectors, combining marks).
bool IsJoiner(char32_t c) {
    return c == 0x200D || c == 0x200C || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3 || (c >= 0xE0020 && c <= 0xE007F) ||
           (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

// Characters any font may show: they stay in the run they are in, so "مرحبا، 12"
// does not split at the space.
bool IsCommon(char32_t c) {
    return c == ' ' || c == 0xA0 || (c >= '!' && c <= '/') || (c >= ':' && c <= '@') ||
           (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

// Where a line may break: after a space, and around each CJK character.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}
// Japanese writes no spaces, but its scripts change at word edges: a word of kanji
// or katakana starts after the kana that end the last one (okurigana, particles).
// A line may break there and after punctuation, not inside a run of kana or
// between a kanji and the kana it takes, so さすらい人 never splits as さすら/い人.
enum class JaClass { Hiragana, Katakana, Kanji, Other };
JaClass ClassOf(char32_t c) {
    if ((c >= 0x3040 && c <= 0x309F))
        return JaClass::Hiragana;
    if ((c >= 0x30A0 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF))
        return JaClass::Katakana;
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == U'々')
        return JaClass::Kanji;
    return JaClass::Other;
}
bool JapaneseBreak(char32_t a, char32_t b) {
    const JaClass ca = ClassOf(a), cb = ClassOf(b);
    if (ca == JaClass::Other || cb == JaClass::Other)
        return true;  // punctuation, brackets and Latin letters (closing marks are kept apart)
    if (ca == JaClass::Hiragana)
        return cb != JaClass::Hiragana;
    if (ca == JaClass::Katakana)
        return cb == JaClass::Kanji;
    return cb == JaClass::Katakana;  // a kanji keeps the kanji and kana that follow it
}

// Closing marks that must not begin a line.
bool NoBreakBefore(char32_t c) {
    static const std::u32string kClose =
        U"，。、！？：；）」』】〉》”’．,.!?:;)]}ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    return kClose.find(c) != std::u32string::npos;
}

// The mirror image of a paired character (brackets, quotation marks, less and
// greater), or the character itself.
char32_t Mirrored(char32_t c) {
    FriBidiChar m = 0;
    return fribidi_get_mirror_char(FriBidiChar(c), &m) ? char32_t(m) : c;
}

int Round(float v) {
    return int(std::lround(v));
}

}  // namespace

bool TextLayout::Japanese(const std::u32string& text, const std::string& hint) const {
    if (hint == "ja")
        return true;
    if (hint == "zh")
        return false;
    return std::any_of(text.begin(), text.end(), IsKana);
}

std::vector<int> TextLayout::Levels(const std::u32string& p, int* baseLevel) {
    std::vector<int> out(p.size(), 0);
    if (p.empty())
        return out;
    std::vector<FriBidiCharType> types(p.size());
    std::vector<FriBidiBracketType> brackets(p.size());
    std::vector<FriBidiLevel> levels(p.size());
    const FriBidiChar* str = reinterpret_cast<const FriBidiChar*>(p.data());
    FriBidiStrIndex n = FriBidiStrIndex(p.size());
    fribidi_get_bidi_types(str, n, types.data());
    fribidi_get_bracket_types(str, n, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (baseLevel && *baseLevel >= 0)
        base = (*baseLevel & 1) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base,
                                             levels.data()))
        return out;
    if (baseLevel)
        *baseLevel = FRIBIDI_IS_RTL(base) ? 1 : 0;
    for (size_t i = 0; i < p.size(); ++i)
        out[i] = levels[i];
    return out;
}

FontFace TextLayout::PickFace(char32_t c, FontFace current, bool haveCurrent, bool japanese) {
    // Spaces and punctuation stay with their run, except after emoji: the emoji
    // font's space is as wide as a picture.
    if (haveCurrent &&
        (IsJoiner(c) || (IsCommon(c) && current != FontFace::Emoji && fonts_.Provides(current, c))))
        return current;
    for (FontFace f : FontSet::FallbackOrder(japanese))
        if (fonts_.Provides(f, c))
            return f;
    if (c >= 0x20) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", unsigned(c));
        Log::ErrorOnce(std::string("no font has the character ") + buf);
    }
    return haveCurrent ? current : FontFace::Latin;
}

std::vector<TextRun> TextLayout::Runs(const std::u32string& line, const std::vector<int>& levels,
                                      bool japanese) {
    std::vector<TextRun> runs;
    for (size_t i = 0; i < line.size(); ++i) {
        char32_t c = line[i];
        bool have = !runs.empty() && runs.back().level == levels[i];
        FontFace face;
        if (!have && IsCommon(c)) {
            // A space or mark opening a run takes the font of the letters after it.
            size_t j = i;
            while (j < line.size() && levels[j] == levels[i] && IsCommon(line[j]))
                ++j;
            face = PickFace(j < line.size() && levels[j] == levels[i] ? line[j] : c,
                            FontFace::Latin, false, japanese);
            if (!fonts_.Provides(face, c))
                face = PickFace(c, FontFace::Latin, false, japanese);
        } else {
            face = PickFace(c, have ? runs.back().face : FontFace::Latin, have, japanese);
        }
        // A font's direction is fixed: characters laid out against it go one by one,
        // so a digit drawn by the Arabic font inside a number is not reversed.
        bool rightToLeft = levels[i] & 1;
        bool against = fonts_.IsRightToLeft(face) != rightToLeft;
        // The shaper mirrors brackets only in a right-to-left font: a bracket of
        // right-to-left text drawn by a left-to-right font takes its mirror image
        // here, so "(1/7)" in an Arabic heading does not show as ")1/7(".
        if (rightToLeft && !fonts_.IsRightToLeft(face))
            c = Mirrored(c);
        if (have && runs.back().face == face && !(against && !IsJoiner(c))) {
            runs.back().text.push_back(c);
        } else {
            runs.push_back({std::u32string(1, c), face, levels[i]});
        }
    }
    // Visual order: from the highest level down to the lowest odd one, reverse every
    // stretch of runs at that level or above.
    if (runs.empty())
        return runs;
    int maxLevel = 0, minOdd = 1000;
    for (const TextRun& r : runs) {
        maxLevel = std::max(maxLevel, r.level);
        if (r.level & 1)
            minOdd = std::min(minOdd, r.level);
    }
    for (int k = maxLevel; k >= minOdd && k > 0; --k) {
        for (size_t i = 0; i < runs.size();) {
            if (runs[i].level < k) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < runs.size() && runs[j].level >= k)
                ++j;
            std::reverse(runs.begin() + long(i), runs.begin() + long(j));
            i = j;
        }
    }
    return runs;
}

std::vector<TextRun> TextLayout::VisualRuns(const std::u32string& line,
                                            const std::string& langHint) {
    return Runs(line, Levels(line), Japanese(line, langHint));
}

int TextLayout::RunWidth(const TextRun& run, const TextStyle& style) {
    if (run.face == FontFace::Emoji) {
        TTF_Font* f = fonts_.Get(FontFace::Emoji, false, 0);
        int w = 0, h = 0;
        if (!f || TTF_SizeUTF8(f, EncodeUtf8(run.text).c_str(), &w, &h) != 0 || h <= 0)
            return 0;
        return Round(float(w) * style.px * 1.15f / float(h));
    }
    TTF_Font* f = fonts_.Get(run.face, style.bold, style.px);
    int w = 0, h = 0;
    if (!f || TTF_SizeUTF8(f, EncodeUtf8(run.text).c_str(), &w, &h) != 0)
        return 0;
    return w;
}

int TextLayout::MeasureLine(const std::u32string& line, const TextStyle& style) {
    int w = 0;
    for (const TextRun& r : VisualRuns(line, style.langHint))
        w += RunWidth(r, style);
    return w;
}

std::vector<std::u32string> TextLayout::Wrap(const std::u32string& text, const TextStyle& style) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find(U'\n', start);
        std::u32string para =
            text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        if (!para.empty() && para.back() == U'\r')
            para.pop_back();
        if (style.wrapWidth <= 0 || para.empty()) {
            lines.push_back(para);
        } else {
            // Units end where a line may break; each is measured once.
            const bool japanese = Japanese(para, style.langHint);
            std::vector<std::u32string> units;
            std::u32string cur;
            for (size_t i = 0; i < para.size(); ++i) {
                char32_t c = para[i];
                bool next = i + 1 < para.size();
                cur.push_back(c);
                bool brk = c == U' ' || (next && (IsCjk(c) || IsKana(c) || IsCjk(para[i + 1])) &&
                                         !NoBreakBefore(para[i + 1]) && para[i + 1] != U' ' &&
                                         (!japanese || JapaneseBreak(c, para[i + 1])));
                if (brk || !next) {
                    units.push_back(cur);
                    cur.clear();
                }
            }
            auto width = [&](const std::u32string& s) { return MeasureLine(s, style); };
            auto trimmed = [](std::u32string s) {
                while (!s.empty() && s.back() == U' ')
                    s.pop_back();
                return s;
            };
            std::u32string line;
            int lineW = 0;
            for (const std::u32string& u : units) {
                int uw = width(u), uwTrim = width(trimmed(u));
                if (!line.empty() && lineW + uwTrim > style.wrapWidth) {
                    lines.push_back(trimmed(line));
                    line.clear();
                    lineW = 0;
                }
                if (line.empty() && uwTrim > style.wrapWidth) {
                    // A word longer than the width breaks between characters, never
                    // before a joiner: a heart keeps its emoji selector, a letter its
                    // accent or vowel mark.
                    for (char32_t c : u) {
                        std::u32string one(1, c);
                        if (!line.empty() && IsJoiner(c)) {
                            line += one;  // measured with what it joins, never alone
                            lineW = width(line);
                            continue;
                        }
                        int cw = width(one);
                        if (!line.empty() && lineW + cw > style.wrapWidth) {
                            lines.push_back(trimmed(line));
                            line.clear();
                            lineW = 0;
                        }
                        line += one;
                        lineW += cw;
                    }
                    continue;
                }
                line += u;
                lineW += uw;
            }
            if (!line.empty())
                lines.push_back(trimmed(line));
        }
        if (nl == std::u32string::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

TextLayout::Piece TextLayout::RenderRun(const TextRun& run, const TextStyle& style) {
    const SDL_Color white{255, 255, 255, 255};
    std::string utf8 = EncodeUtf8(run.text);
    if (run.face == FontFace::Emoji) {
        TTF_Font* f = fonts_.Get(FontFace::Emoji, false, 0);
        if (!f)
            return {};
        SurfacePtr big(TTF_RenderUTF8_Blended(f, utf8.c_str(), white));
        if (!big || big->h <= 0)
            return {};
        float k = style.px * 1.15f / float(big->h);
        int w = std::max(1, Round(big->w * k)), h = std::max(1, Round(big->h * k));
        return {ScaleArea(big.get(), w, h), Round(TTF_FontAscent(f) * k)};
    }
    TTF_Font* f = fonts_.Get(run.face, style.bold, style.px);
    if (!f)
        return {};
    SurfacePtr s(TTF_RenderUTF8_Blended(f, utf8.c_str(), white));
    if (!s)
        return {};
    return {ToArgb(s.get()), TTF_FontAscent(f)};
}

SurfacePtr TextLayout::Render(const std::string& utf8, const TextStyle& style) {
    if (utf8.empty() || style.px <= 0)
        return nullptr;
    std::u32string text = DecodeUtf8(utf8);
    bool japanese = Japanese(text, style.langHint);
    TTF_Font* base = fonts_.Get(FontFace::Latin, style.bold, style.px);
    int lineSkip = base ? TTF_FontLineSkip(base) : Round(style.px * 1.36f);

    struct Line {
        std::vector<Piece> pieces;
        int width = 0, ascent = 0, descent = 0;
    };
    std::vector<Line> lines;
    // Each paragraph keeps one direction for all its wrapped lines.
    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find(U'\n', start);
        std::u32string para =
            text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        int baseLevel = -1;
        Levels(para, &baseLevel);
        for (const std::u32string& l : Wrap(para, style)) {
            Line line;
            int lvl = baseLevel;
            for (const TextRun& r : Runs(l, Levels(l, &lvl), japanese)) {
                Piece p = RenderRun(r, style);
                if (!p.surface)
                    continue;
                line.width += p.surface->w;
                line.ascent = std::max(line.ascent, p.ascent);
                line.descent = std::max(line.descent, p.surface->h - p.ascent);
                line.pieces.push_back(std::move(p));
            }
            lines.push_back(std::move(line));
        }
        if (nl == std::u32string::npos)
            break;
        start = nl + 1;
    }
    if (lines.empty())
        return nullptr;

    int width = 0, height = 0;
    std::vector<int> tops;
    for (const Line& l : lines) {
        width = std::max(width, l.width);
        tops.push_back(height);
        height += std::max(lineSkip, l.ascent + l.descent);
    }
    if (width <= 0 || height <= 0)
        return nullptr;
    SurfacePtr out = NewSurface(width, height);
    if (!out)
        return nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        int x = style.align == LineAlign::Left    ? 0
                : style.align == LineAlign::Right ? width - l.width
                                                  : (width - l.width) / 2;
        int rowH = std::max(lineSkip, l.ascent + l.descent);
        int baseline = tops[i] + (rowH - (l.ascent + l.descent)) / 2 + l.ascent;
        for (const Piece& p : l.pieces) {
            BlendOver(out.get(), p.surface.get(), x, baseline - p.ascent);
            x += p.surface->w;
        }
    }
    return out;
}

}  // namespace ember
