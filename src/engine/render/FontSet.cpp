// Finding and opening the game's fonts (see FontSet.h).
#include "engine/render/FontSet.h"

#include <cstdio>
#include <filesystem>

#include "engine/log/Log.h"

namespace ember {

namespace {
namespace fs = std::filesystem;

// Turns a face, weight and pixel size into an open SDL_ttf font, opening files only on demand. Get
// has Resolve look up the slot's file once, then opens and caches one handle per size, with bold
// falling back to regular. Provides builds on Get and remembers its answer per character. The set
// owns the handles and closes them in SetFile and the destructor, so a pointer from Get must not
// be kept past either.
const char* FaceName(FontFace f) {
    switch (f) {
        case FontFace::Latin:
            return "Noto Sans";
        case FontFace::Arabic:
            return "Noto Sans Arabic";
        case FontFace::Chinese:
            return "Noto Sans CJK SC";
        case FontFace::Japanese:
            return "Noto Sans CJK JP";
        case FontFace::Emoji:
            return "Noto Color Emoji";
    }
    return "?";
}

std::string FcMatch(const std::string& pattern) {
    // The format prints the bare path with no newline, so the output can be used as a file name
    // directly. If the tool is absent, its error text is discarded and the result is empty.
    std::string cmd = "fc-match -f '%{file}' '" + pattern + "' 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p))
            out.append(buf, n);
        pclose(p);
    }
    return out;
}
}  // namespace

FontFile FindFontFile(FontFace face, bool bold) {
    const std::string noto = "/usr/share/fonts/truetype/noto/";
    const std::string cjk = "/usr/share/fonts/opentype/noto/";
    std::vector<FontFile> known;
    switch (face) {
        case FontFace::Latin:
            known = {{noto + (bold ? "NotoSans-Bold.ttf" : "NotoSans-Regular.ttf")}};
            break;
        case FontFace::Arabic:
            known = {{noto + (bold ? "NotoSansArabic-Bold.ttf" : "NotoSansArabic-Regular.ttf")},
                     {noto + (bold ? "NotoNaskhArabic-Bold.ttf" : "NotoNaskhArabic-Regular.ttf")}};
            break;
        // One collection holds both: face 2 is Simplified Chinese, face 0 Japanese.
        case FontFace::Chinese:
            // The regular collection is the second choice for bold; Get then thickens it, because
            // its path lacks "Bold".
            known = {{cjk + (bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc"), 2},
                     {cjk + "NotoSansCJK-Regular.ttc", 2}};
            break;
        case FontFace::Japanese:
            known = {{cjk + (bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc"), 0},
                     {cjk + "NotoSansCJK-Regular.ttc", 0}};
            break;
        case FontFace::Emoji:
            known = {{noto + "NotoColorEmoji.ttf"}};
            break;
    }
    std::error_code ec;
    for (const FontFile& f : known)
        if (fs::is_regular_file(f.path, ec))
            return f;
    // Elsewhere on the machine: ask fontconfig, and take only an answer of the same family
    // (fc-match always answers something, often a font without the script).
    static const char* kToken[kFontFaceCount] = {"NotoSans", "Arabic", "CJK", "CJK", "Emoji"};
    std::string found = FcMatch(std::string(FaceName(face)) + (bold ? ":bold" : ""));
    std::string stem = fs::path(found).filename().string();
    // For example, an answer of DejaVuSans.ttf to a request for Arabic has no "Arabic" in its file
    // name and is turned down.
    if (!found.empty() && stem.find(kToken[int(face)]) != std::string::npos &&
        fs::is_regular_file(found, ec)) {
        long index = face == FontFace::Chinese && found.ends_with(".ttc") ? 2 : 0;
        return {found, index};
    }
    // An empty path means no file was found; Get checks for it before opening.
    return {};
}

FontSet::FontSet() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::ErrorOnce(std::string("text drawing unavailable: TTF_Init failed: ") + TTF_GetError());
        return;
    }
    ttfReady_ = true;
}

FontSet::~FontSet() {
    for (Slot& s : slots_)
        for (auto& [px, f] : s.bySize)
            TTF_CloseFont(f);
    // TTF stays initialised: other font sets (tests, a second window) may share it.
}

void FontSet::SetFile(FontFace face, bool bold, FontFile file) {
    Slot& s = SlotOf(face, bold);
    for (auto& [px, f] : s.bySize)
        TTF_CloseFont(f);
    // A fresh slot drops the handles just closed and the missing mark, so the new file gets its
    // own try.
    s = Slot{};
    s.file = std::move(file);
    // Marks the lookup as done, or Resolve would replace the given file with a found one.
    s.resolved = true;
    // Cached answers came from the old file and may not hold for the new one.
    coverage_[int(face)].clear();
}

void FontSet::Resolve(FontFace face, bool bold, Slot& s) {
    if (s.resolved)
        return;
    // Set before the search so that a failed one is not repeated; otherwise each Get for an absent
    // font could start fc-match again.
    s.resolved = true;
    s.file = FindFontFile(face, bold);
}

TTF_Font* FontSet::Get(FontFace face, bool bold, int px) {
    if (!ttfReady_)
        return nullptr;
    Slot& s = SlotOf(face, bold);
    Resolve(face, bold, s);
    // The fallback goes one level deep: the regular call passes bold as false, so a missing
    // regular font ends in null.
    if (s.missing)
        return bold ? Get(face, false, px) : nullptr;
    if (face == FontFace::Emoji)
        px = 0;  // a bitmap font: the size picks the strike
    if (auto it = s.bySize.find(px); it != s.bySize.end())
        return it->second;
    TTF_Font* f =
        s.file.path.empty() ? nullptr : TTF_OpenFontIndex(s.file.path.c_str(), px, s.file.index);
    if (!f) {
        // One failed open marks the whole slot, so later calls skip it at every size until SetFile
        // replaces it.
        s.missing = true;
        Log::ErrorOnce(
            std::string("font ") + FaceName(face) + (bold ? " Bold" : "") + " not found (" +
            (s.file.path.empty() ? std::string("no file") : s.file.path + ": " + TTF_GetError()) +
            "); using the next font");
        return bold ? Get(face, false, px) : nullptr;
    }
    if (IsRightToLeft(face)) {
        // Without these HarfBuzz shapes Arabic as isolated letters, left to right.
        TTF_SetFontDirection(f, TTF_DIRECTION_RTL);
        TTF_SetFontScriptName(f, "Arab");
    }
    // A bold request served by NotoSansCJK-Regular.ttc gets synthetic bold, while
    // NotoSans-Bold.ttf is left alone so it is not thickened twice.
    if (bold && face != FontFace::Emoji && s.file.path.find("Bold") == std::string::npos)
        TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    s.bySize[px] = f;
    return f;
}

bool FontSet::Provides(FontFace face, char32_t c) {
    auto& cov = coverage_[int(face)];
    if (auto it = cov.find(c); it != cov.end())
        return it->second;
    // Coverage is asked of the regular weight at one size, since the characters a file holds do
    // not depend on pixel size.
    TTF_Font* f = Get(face, false, face == FontFace::Emoji ? 0 : 16);
    bool has = f && TTF_GlyphIsProvided32(f, c) != 0;
    // A no is stored too, including when the font could not be opened, and stands until SetFile
    // clears it.
    cov[c] = has;
    return has;
}

int FontSet::EmojiSize() {
    TTF_Font* f = Get(FontFace::Emoji, false, 0);
    return f ? TTF_FontHeight(f) : 0;
}

// Looks at both weights without opening anything, so it stays false until Get has opened some size
// of the face.
bool FontSet::IsLoaded(FontFace face) const {
    const Slot& a = slots_[int(face) * 2];
    const Slot& b = slots_[int(face) * 2 + 1];
    return !a.bySize.empty() || !b.bySize.empty();
}

std::vector<FontFace> FontSet::FallbackOrder(bool japanese) {
    // Chinese and Japanese fonts share many code points but draw some differently, so the wanted
    // language must come first to get its own shapes.
    return {FontFace::Latin, FontFace::Arabic, japanese ? FontFace::Japanese : FontFace::Chinese,
            japanese ? FontFace::Chinese : FontFace::Japanese, FontFace::Emoji};
}

}  // namespace ember
