// How tall a wrapped text comes out: the panels that size a box to their text or
// scroll a long one need it before the text is drawn. The renderer answers when
// there is one (ember::TextMetrics); without, it is reckoned from the letters.
// Wide letters (Chinese, Japanese, emoji) take a full font size across, others
// a little over half; words wrap whole; a line is 1.3 font sizes high. The text is
// one of the screen's panels, so it comes out at the player's text size.
#pragma once

#include <string>

namespace emberdeck::TextSize {

float Height(const std::string& utf8, float fontSize, float width);

}  // namespace emberdeck::TextSize
