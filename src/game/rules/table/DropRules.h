// What a held card asks when it is let go over the table: what the drop means and
// doing it. The card ends its own drag (the hand, the outlines, its physics box)
// and then hands itself over; CardDrop (rules/hand, above every rule a drop
// asks) answers and fills Ins while it lives. With none the card lies where it
// was let go.
#pragma once

namespace emberdeck {

class Card;

class DropRules {
public:
    static inline DropRules* Ins = nullptr;

    // card: the bottom card of the held cards, just let go and still in play.
    // True when the held cards left the table by it (sold, or a gold box spent on
    // a bag): nothing more of the drop follows.
    virtual bool Drop(Card& card) = 0;

protected:
    ~DropRules() = default;
};

}  // namespace emberdeck
