// What the year clock and the meal tell the owner of the year's end (YearEnd),
// which stands above both: the year ran out, the meal is over, a continued game
// was left in its selling phase. YearEnd fills YearOver::Ins while it lives; with
// none the clock stops at the year's end and waits.
#pragma once

namespace emberdeck {

class YearOver {
public:
    static inline YearOver* Ins = nullptr;

    // The clock reached the year's length (the clock has stopped).
    virtual void OnYearOver(int year) = 0;
    // Every eater has eaten or starved.
    virtual void OnMealOver() = 0;
    // A continued game comes back in its selling phase: the meal of the year is
    // eaten, the card limit is checked again.
    virtual void OnSellingResumed() = 0;

protected:
    ~YearOver() = default;
};

}  // namespace emberdeck
