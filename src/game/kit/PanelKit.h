// Small builders for the in-game panels: rectangles, pictures, labels and buttons
// made in code under a parent, so each panel's layout reads as a short list of
// positions and sizes.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace ember {
class Node;
class RectNode;
class Image;
class Text;
}  // namespace ember

namespace emberdeck {

class Button;
class UIWordItem;

namespace PanelKit {

// The look shared by the panels.
inline constexpr ember::Color kPlate{0.97f, 0.93f, 0.84f, 1};      // parchment, never see-through
inline constexpr ember::Color kPlateEdge{0.36f, 0.25f, 0.13f, 1};  // dark wood
inline constexpr ember::Color kInk{0.16f, 0.11f, 0.06f, 1};
inline constexpr ember::Color kButton{0.93f, 0.72f, 0.35f, 1};  // amber
inline constexpr ember::Color kButtonDark{0.42f, 0.30f, 0.18f, 1};
inline constexpr ember::Color kShade{0, 0, 0, 0.45f};
inline constexpr ember::Color kGreen{0.45f, 0.72f, 0.36f, 1};
// The magic stone's glyph, beside every balance and price in stones.
inline constexpr const char* kStone = "💎";
// The reference screen a full-screen panel covers.
inline constexpr ember::Vec2 kScreen{ember::Canvas::kReferenceWidth,
                                     ember::Canvas::kReferenceHeight};

ember::RectNode* Rect(ember::Node* parent, const std::string& name, ember::Vec2 pos,
                      ember::Vec2 size);
// A plain rounded rectangle of a colour (no picture), or a picture when sprite is set.
ember::Image* Img(ember::Node* parent, const std::string& name, ember::Vec2 pos, ember::Vec2 size,
                  ember::Color color, float cornerRadius = 0, const std::string& sprite = "");
ember::Text* Label(ember::Node* parent, const std::string& name, ember::Vec2 pos, ember::Vec2 size,
                   float fontSize, ember::Color color = kInk, const std::string& text = "");
// A one-line label of an interface word, centred at pos; it follows a change of language.
UIWordItem* Word(ember::Node* parent, const std::string& name, int wordId, ember::Vec2 pos,
                 ember::Vec2 size, float fontSize, ember::Color color = kInk);
// A rounded button with a centred label child named "Label".
Button* Btn(ember::Node* parent, const std::string& name, ember::Vec2 pos, ember::Vec2 size,
            ember::Color color, const std::string& label, float fontSize,
            std::function<void()> onClick, ember::Color labelColor = kInk);
// A layer under parent as large as the screen, laid out from its bottom left corner.
ember::RectNode* ScreenLayer(ember::Node* parent, const std::string& name);
// Makes panel cover the screen from its bottom left corner and gives it the layer
// "root" that the panel shows and hides; the layer returned.
ember::RectNode* ScreenRoot(ember::RectNode* panel);
// A shade over the whole screen that takes the pointer, so nothing under it reacts.
ember::Image* Shade(ember::Node* parent, ember::Color color);
// A framed plate (edge and face), the face returned.
ember::Image* Plate(ember::Node* parent, const std::string& name, ember::Vec2 pos,
                    ember::Vec2 size);

// Every occurrence of digit in text replaced by value (the words carry a digit
// where their number goes).
std::string ReplaceDigit(std::string text, char digit, const std::string& value);

}  // namespace PanelKit
}  // namespace emberdeck
