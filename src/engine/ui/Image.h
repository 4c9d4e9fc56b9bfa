// A picture by resource path ("Card/1000", "CardBag/1", "UI/Button") tinted by
// its colour, with an optional fill (progress bars, radial timers). An empty
// sprite draws a plain rectangle of the colour; `cornerRadius` rounds it.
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
    float cornerRadius = 0;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;
};

}  // namespace ember
