// The fonts the game writes with, found on the machine and opened only when a
// text needs them: Noto Sans for Latin, Noto Sans Arabic (set right to left with
// the Arabic script, else letters come out unjoined), Noto Sans CJK (the Chinese
// or the Japanese face of one collection) and Noto Color Emoji. A missing font is
// logged once and the next font in the list takes its place.
#pragma once

#include <SDL_ttf.h>

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace ember {

enum class FontFace { Latin, Arabic, Chinese, Japanese, Emoji };
constexpr int kFontFaceCount = 5;

struct FontFile {
    std::string path;
    long index = 0;  // face inside a collection (.ttc)
};

class FontSet {
public:
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Overrides where a face is read from (tests point a face at a missing file).
    void SetFile(FontFace face, bool bold, FontFile file);

    // The font of a face at a pixel size, opened on first use; null when the face
    // has no usable file. Emoji is a bitmap font: its size is fixed (see EmojiSize).
    TTF_Font* Get(FontFace face, bool bold, int px);
    bool Provides(FontFace face, char32_t c);
    bool IsRightToLeft(FontFace face) const { return face == FontFace::Arabic; }
    // The pixel height of the emoji strike, for scaling it to a line.
    int EmojiSize();

    // The faces to try for a text, in order, by the text's language hint ("zh", "ja"
    // or empty: Japanese when it has kana, else Chinese).
    static std::vector<FontFace> FallbackOrder(bool japanese);
    // True once the face's file has been opened (start-up only opens what it needs).
    bool IsLoaded(FontFace face) const;

private:
    struct Slot {
        FontFile file;
        bool resolved = false;
        bool missing = false;
        std::map<int, TTF_Font*> bySize;
    };
    Slot& SlotOf(FontFace face, bool bold) { return slots_[int(face) * 2 + (bold ? 1 : 0)]; }
    void Resolve(FontFace face, bool bold, Slot& s);
    std::array<Slot, kFontFaceCount * 2> slots_;
    std::array<std::unordered_map<char32_t, bool>, kFontFaceCount> coverage_;
    bool ttfReady_ = false;
};

// Where a face usually is on Debian, then what fontconfig says.
FontFile FindFontFile(FontFace face, bool bold);

}  // namespace ember
