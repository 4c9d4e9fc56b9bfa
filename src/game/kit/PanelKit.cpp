// Builders for the in-game panels (see PanelKit.h).
#include "game/kit/PanelKit.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectNode.h"
#include "engine/ui/Text.h"
#include "game/kit/Button.h"
#include "game/kit/UIFixMgr.h"
#include "game/kit/UIWordItem.h"

namespace emberdeck::PanelKit {

namespace {
// Hands the node back as its own type T, so a builder can go on to set the fields of an image,
// text or button without a cast. The position is local to the parent and z is set to 0.
template <class T>
T* Place(T* node, ember::Vec2 pos, ember::Vec2 size) {
    node->SetLocalPosition({pos.x, pos.y, 0});
    node->SetSize(size);
    return node;
}
}  // namespace

ember::RectNode* Rect(ember::Node* parent, const std::string& name, ember::Vec2 pos,
                      ember::Vec2 size) {
    return Place(parent->AddChild<ember::RectNode>(name), pos, size);
}

ember::Image* Img(ember::Node* parent, const std::string& name, ember::Vec2 pos, ember::Vec2 size,
                  ember::Color color, float cornerRadius, const std::string& sprite) {
    auto* img = Place(parent->AddChild<ember::Image>(name), pos, size);
    img->color = color;
    img->cornerRadius = cornerRadius;
    img->sprite = sprite;
    // Off by default, so a picture laid over a control does not take its presses; Shade and Plate
    // switch it back on after calling here.
    img->raycastTarget = false;
    return img;
}

ember::Text* Label(ember::Node* parent, const std::string& name, ember::Vec2 pos, ember::Vec2 size,
                   float fontSize, ember::Color color, const std::string& text) {
    auto* t = Place(parent->AddChild<ember::Text>(name), pos, size);
    t->fontSize = fontSize;
    t->color = color;
    t->text = text;
    return t;
}

UIWordItem* Word(ember::Node* parent, const std::string& name, int wordId, ember::Vec2 pos,
                 ember::Vec2 size, float fontSize, ember::Color color) {
    auto* word = Place(parent->AddChild<UIWordItem>(wordId, name), pos, size);
    word->fontSize = fontSize;
    word->color = color;
    word->wrap = false;
    return word;
}

Button* Btn(ember::Node* parent, const std::string& name, ember::Vec2 pos, ember::Vec2 size,
            ember::Color color, const std::string& label, float fontSize,
            std::function<void()> onClick, ember::Color labelColor) {
    auto* b = Place(parent->AddChild<Button>(name), pos, size);
    b->color = color;
    // The rounding follows the height: a button 80 high gets corners of radius 20.
    b->cornerRadius = size.y * 0.25f;
    b->outlineColor = kPlateEdge;
    b->outlineWidth = 3;
    b->onClick = std::move(onClick);
    // The label is a child of the button, so {0, 0} is relative to the button and the text moves
    // with it.
    Label(b, "Label", {0, 0}, size, fontSize, labelColor, label);
    return b;
}

ember::RectNode* ScreenLayer(ember::Node* parent, const std::string& name) {
    auto* layer = Rect(parent, name, {0, 0}, kScreen);
    // With the pivot in the corner, children count their positions up from the bottom left, which
    // is what Shade relies on when it centres itself at half of kScreen.
    layer->SetPivot({0, 0});
    return layer;
}

ember::RectNode* ScreenRoot(ember::RectNode* panel) {
    panel->SetPivot({0, 0});
    panel->SetSize(kScreen);
    return ScreenLayer(panel, "root");
}

ember::Image* Shade(ember::Node* parent, ember::Color color) {
    auto* shade = Img(parent, "shade", {kScreen.x / 2, kScreen.y / 2}, kScreen, color);
    shade->raycastTarget = true;
    // It covers the whole window at every shape.
    if (auto* fix = UIFixMgr::Ins)
        fix->AddBigBg(shade);
    return shade;
}

ember::Image* Plate(ember::Node* parent, const std::string& name, ember::Vec2 pos,
                    ember::Vec2 size) {
    auto* face = Img(parent, name, pos, size, kPlate, 24);
    face->outlineColor = kPlateEdge;
    face->outlineWidth = 6;
    // A plate catches the pointer so a press on it does not reach the table.
    face->raycastTarget = true;
    return face;
}

// Goes through text once, so digits inside value are not replaced in the same call. A second call
// does see them: "1/2" with '1' as "12" becomes "12/2", and then '2' as "5" gives "15/5". An empty
// value removes the digit.
std::string ReplaceDigit(std::string text, char digit, const std::string& value) {
    std::string out;
    out.reserve(text.size() + value.size());
    for (char c : text) {
        if (c == digit)
            out += value;
        else
            out += c;
    }
    return out;
}

}  // namespace emberdeck::PanelKit
