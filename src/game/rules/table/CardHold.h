// The player's one hand on the table: whether a card is held, and when the last
// press or release on a card was accepted. A press is taken only with nothing
// held and a short while after the last one, so one pointer moves one stack.
// Made by the Game for each game; the drag (CardDrag) reads and sets it.
#pragma once

namespace emberdeck {

class CardHold {
public:
    CardHold();
    ~CardHold();
    CardHold(const CardHold&) = delete;
    CardHold& operator=(const CardHold&) = delete;
    static CardHold* Ins;

    float lastClickCardTime = 0;   // real time of the last accepted press or release on a card
    bool isSelectingCard = false;  // a card is held
};

}  // namespace emberdeck
