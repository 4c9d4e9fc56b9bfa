// Which picture a resource path stands for. The game has no painted art: a card,
// a card bag or a store item is shown as a Noto Color Emoji glyph, optionally on
// a coloured disc, chosen per id in data/Art/CardArt.json (docs/art-manifest.md).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace ember {

struct Picture {
    std::u32string emoji;             // one glyph, or a ZWJ / flag sequence
    Color tint = Color::White();      // multiplies the glyph
    std::optional<Color> background;  // a disc behind the glyph
};

class PictureManifest {
public:
    // Reads the manifest file; a missing or damaged file logs one error and leaves
    // the manifest empty (every picture then draws its placeholder).
    bool LoadFile(const std::string& path);
    // Parses manifest text; false (and an error in `error`) when it is malformed.
    bool LoadText(const std::string& json, std::string& error);

    // "Card/1000", "BigCard/1000" (falls back to the Card entry), "CardBag/1",
    // "GoodsItem/3". None when the path has no entry.
    const Picture* Find(const std::string& path) const;
    size_t Size() const { return pictures_.size(); }

private:
    std::map<std::string, Picture> pictures_;  // by "Section/id"
};

// "1F9D1 200D 1F33E" (spaces, dashes or "U+" allowed) to code points; empty when malformed.
std::u32string ParseCodepoints(const std::string& s);

}  // namespace ember
