// Where the gold of a gold card goes: gold is a number, not a card, so a gold
// card made on the table (CardLifeLogic::New) is handed over as gold and no card
// is made. The gold box's logic (GoldBoxLogic) fills Ins when it is made and
// clears it when it goes; it adds the gold as every gain of gold is added.
#pragma once

namespace emberdeck {

class GoldPurse {
public:
    static inline GoldPurse* Ins = nullptr;

    virtual void TakeGold(int amount) = 0;

protected:
    ~GoldPurse() = default;
};

}  // namespace emberdeck
