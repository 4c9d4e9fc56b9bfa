// The look of one card as a node tree: a soft shadow, the highlight outline, the
// face (cream panel, border tinted by the card's kind, emoji picture, name with
// its outline, round gold / food / hit point badges), the back, the progress
// bar with its fill, the treasure chest's key button and the attack mark.
//
// The card node it is built under is a unit quad scaled to its resting size
// (172 x 215); every part hangs from holders scaled back by that size, so all the
// numbers below are in card pixels with the origin at the card's centre.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/kit/Button.h"

namespace ember {
class Image;
class Node;
class RectNode;
class Text;
}  // namespace ember

namespace emberdeck {

// The parts the table's card works on, named as on the card.
struct CardFaceParts {
    ember::RectNode* imageTrans = nullptr;  // the face; active when face up
    ember::Node* backObj = nullptr;
    ember::Node* outLineObj = nullptr;
    ember::RectNode* smallRegionTrans = nullptr;
    ember::Node* timerRoot = nullptr;
    ember::Image* timeProImage = nullptr;
    Button* baoXiangKeyBtn = nullptr;  // its parent is the holder only the chest switches on
    ember::Image* borderImage = nullptr;
    ember::Image* iconImage = nullptr;
    ember::Text* nameText = nullptr;
    ember::Text* nameOutLine = nullptr;  // the same label: its outline colour lives on it
    ember::Image* goldBg = nullptr;
    ember::Text* goldText = nullptr;
    ember::Image* foodBg = nullptr;
    ember::Text* foodText = nullptr;
    ember::Image* bloodBg = nullptr;
    ember::Text* bloodText = nullptr;
    ember::Node* attackIcon = nullptr;
};

class CardFace {
public:
    // Card size in card pixels, and the picture's box on the face.
    static constexpr float kWidth = 172, kHeight = 215;
    static constexpr float kCorner = 16;
    static constexpr float kBorderWidth = 7;

    // Builds the tree under card (face down: the back shows, badges, bar, key and
    // outline are off) and returns its parts. onKey runs when the key is clicked.
    static CardFaceParts Build(ember::Node& card, std::function<void()> onKey);

    // The shadow of a card held up off the table spreads out and softens, as a card
    // lifted towards the light would; set down, it lies close again.
    static void LiftShadow(ember::Node& card, bool lifted);

    // A badge (gold, food, hit points) shown with its number and picture, or hidden.
    static void ShowBadge(ember::Image* bg, ember::Text* text, bool show, const std::string& sprite,
                          int value);

    // Copies the parts into a card's fields of the same names.
    template <class C>
    static void AttachTo(const CardFaceParts& p, C& card) {
        card.imageTrans = p.imageTrans;
        card.backObj = p.backObj;
        card.outLineObj = p.outLineObj;
        card.smallRegionTrans = p.smallRegionTrans;
        card.timerRoot = p.timerRoot;
        card.timeProImage = p.timeProImage;
        card.baoXiangKeyBtn = p.baoXiangKeyBtn;
        card.borderImage = p.borderImage;
        card.iconImage = p.iconImage;
        card.nameText = p.nameText;
        card.nameOutLine = p.nameOutLine;
        card.goldBg = p.goldBg;
        card.goldText = p.goldText;
        card.foodBg = p.foodBg;
        card.foodText = p.foodText;
        card.bloodBg = p.bloodBg;
        card.bloodText = p.bloodText;
        card.attackIcon = p.attackIcon;
    }
};

}  // namespace emberdeck
