// Which picture a resource path stands for: a card, a card bag or a store item is
// drawn as an icon in an ink colour inside the frame of its kind, chosen per id in
// data/Art/CardArt.json (docs/art-manifest.md; SvgArt draws it).
#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"

namespace ember {

struct Picture {
    std::string icon;            // Icons/<icon>.svg below the art folder
    std::string frame;           // Frames/<frame>.svg: the look of the card's kind
    Color ink = Color::Black();  // the colour the icon is drawn in
};

class PictureManifest {
public:
    // Reads the manifest file; a missing or damaged file logs one error and leaves
    // the manifest empty (every picture then draws its placeholder).
    bool LoadFile(const std::string& path);
    static constexpr size_t kMaxFileBytes = 16 * 1024 * 1024;
    // Parses manifest text; false (and an error in `error`) when it is malformed.
    bool LoadText(const std::string& json, std::string& error);

    // "Card/1000", "BigCard/1000" (falls back to the Card entry), "CardBag/1",
    // "GoodsItem/3". None when the path has no entry.
    const Picture* Find(const std::string& path) const;
    size_t Size() const { return pictures_.size(); }

private:
    std::map<std::string, Picture> pictures_;  // by "Section/id"
};

}  // namespace ember
