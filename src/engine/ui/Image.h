// A picture by resource path ("Card/1000", "CardBag/1", "UI/Button") tinted by
// its colour, with an optional fill (progress bars, radial timers). An empty
// sprite (or one under "UI/") draws a plain rectangle of the colour; `cornerRadius`
// rounds it, and "UI/Circle" is a disc.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace ember {

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Graphic {
public:
    using Graphic::Graphic;
    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;  // 0..1
    // A horizontal fill grows from the right edge (a bar read from the right).
    bool fillFromRight = false;
    float cornerRadius = 0;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;
    // Drawn on a tinted disc when the sprite has no picture (a card's first letter).
    std::string placeholder;
};

}  // namespace ember
