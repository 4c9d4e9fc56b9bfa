// What a card asks when the player's pointer presses it, drags it and lets it go,
// and when it is destroyed while held: picking it up with everything on it,
// carrying it and dropping it are the drag's, not the card's. CardDrag (rules/hand)
// answers and fills Ins while it lives. With none a card cannot be picked up.
#pragma once

namespace emberdeck {

class Card;

class DragRules {
public:
    static inline DragRules* Ins = nullptr;

    virtual void OnPointerDown(Card& card) = 0;
    virtual void OnDrag(Card& card) = 0;
    virtual void OnPointerUp(Card& card) = 0;
    // card was destroyed while held: it never hears its release, so the hand lets
    // go of it here, or no card could be picked up again.
    virtual void LetGo(Card& card) = 0;

protected:
    ~DragRules() = default;
};

}  // namespace emberdeck
