// Play without a pointer: the arrow keys (or a game controller's pad and stick)
// move a visible selection between everything the pointer could press on the
// screen, the cards of every stack and the buttons of the HUD and the panels.
// Enter (A) presses the selection as a tap would; on a card it picks up the
// card and every card above it, and then the arrows carry the stack from target
// to target (or a step at a time over open table) until Enter puts it down
// there. Backspace (B) puts a carried stack back where it was taken from, and
// otherwise stands for Esc. Page Up and Page Down (the shoulder buttons) turn the
// wheel over the selection, so lists scroll.
//
// Every one of these is done by the one pointer, through the input router:
// a pick-up is a press, carrying is a drag and a drop is a release, so the
// table's rules, the outlines of the targets and the HUD's hand-overs are the
// ones a mouse meets. The selection shows from the first key on, and hides when
// the mouse takes the pointer again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace ember {
class Graphic;
class Image;
class Node;
class RectNode;
class ScrollView;
}  // namespace ember

namespace emberdeck {

class Card;

class KeySelection : public ember::Canvas {
public:
    KeySelection();
    ~KeySelection() override;
    static KeySelection* Ins;

    // Something the selection can rest on: a node that takes the pointer, where
    // it shows on the screen (window pixels) and the point a press there reaches.
    struct Target {
        ember::Node* node = nullptr;
        ember::Vec2 lo, hi;    // its picture's box on the screen
        ember::Vec2 press;     // a point of it that is not covered
        bool onTable = false;  // a thing on the table (a card, a pack), not a button
        bool inList = false;   // in a list, scrolled out of sight
        ember::ScrollView* list = nullptr;
        ember::Vec2 Centre() const { return (lo + hi) * 0.5f; }
    };

    // What can be selected now, in draw order (while a stack is carried, its own
    // cards are left out).
    std::vector<Target> Targets() const;

    ember::Node* Selected() const { return selected_.Get(); }
    bool Carrying() const { return carrying_; }
    bool Shown() const;
    void Select(ember::Node* node);

    void OnKey(int key);
    void Update() override;

    ember::Image* ring = nullptr;

private:
    // The targets, or only the one of that node.
    std::vector<Target> Collect(const ember::Node* only) const;
    // The HUD's places a carried stack can be dropped on: the sell button and the bags.
    static std::vector<ember::RectNode*> DropZones();
    void Move(ember::Vec2 dir);
    void Press();
    void PutBack();
    void Scroll(float lines);
    bool Find(ember::Node* node, Target& out) const;
    ember::Vec2 Aim() const;
    void CarryTo(ember::Vec2 centre);
    bool IsCarried(const ember::Node* node) const;
    // The ring round that target (hidden without one, or while keys are not in use).
    void ShowRing(const Target* t);

    ember::Ref<ember::Node> selected_;
    ember::Ref<Card> held_;
    bool carrying_ = false;
    bool pendingPress_ = false;  // pressed a table object: a pick-up, or a tap
    bool active_ = false;        // keys have been used since the mouse last pressed
    ember::Vec2 pressAt_{};      // where the pick-up pressed
    ember::Vec2 grip_{};         // the press point less the carried card's centre
    ember::Vec2 carriedCentre_{};
    ember::Vec2 lastPoint_{};  // the selection's last place, to find the nearest again
    uint64_t presses_ = 0;     // presses the router counted, ours included
    uint64_t ours_ = 0;        // presses of ours the router has not counted yet
    int pendingFrames_ = 0;
    int keyListener_ = 0;
};

}  // namespace emberdeck
