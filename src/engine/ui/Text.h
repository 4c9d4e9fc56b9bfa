// A UTF-8 text label: size, colour, outline, alignment and wrapping. The renderer
// picks fonts per script (Latin, Arabic, CJK, emoji) and shapes the string.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace ember {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

class Text : public Graphic {
public:
    explicit Text(std::string name = "Text") : Graphic(std::move(name)) { raycastTarget = false; }
    std::string text;
    float fontSize = 28;  // in the node's own units
    bool bold = false;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = true;  // wraps to Size().x; a label that does not wrap shrinks to fit it
    // A wrapped label whose lines overflow its height shrinks until they fit: a long
    // name takes a second line first and only then gets smaller.
    bool shrinkToFit = false;
    // Shrinking never goes below this size (node units; 0: no floor), so a label
    // stays readable and runs over its box instead.
    float minFontSize = 0;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;
    // "zh" or "ja" picks the CJK face for Han characters; empty follows the game's language.
    std::string langHint;
    // The player's size for the texts of the screen's panels (1, 1.25, 1.5): they
    // are drawn that much larger, as far as their boxes let them. Texts on the
    // table keep their size.
    static inline float screenScale = 1;
};

}  // namespace ember
