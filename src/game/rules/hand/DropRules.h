// What the drag asks when held cards are let go over the table: what the drop
// means and doing it. The drag ends itself first (the hand, the outlines, the
// physics box) and then hands the cards over; CardDrop answers and fills Ins
// while it lives. The drop reads the hand it is given, so the drag asks through
// this and the two do not include each other. With none the cards lie where
// they were let go.
#pragma once

namespace emberdeck {

class Card;
class CardDrag;

class DropRules {
public:
    static inline DropRules* Ins = nullptr;

    // card: the bottom card of the held cards, just let go and still in play;
    // drag: the hand that held them (where they came from, what was outlined).
    // True when the held cards left the table by it (sold, or a gold box spent on
    // a bag): nothing more of the drop follows.
    virtual bool Drop(CardDrag& drag, Card& card) = 0;

protected:
    ~DropRules() = default;
};

}  // namespace emberdeck
