// What the year's meal needs of the screen that shows it: each bite's flight to
// its eater, the meal's panel closing, and what follows the meal: the selling
// phase's panel or the new-year notice. (Game over, when nobody is left, is the
// year's screen's: YearScreen.)
// The HUD (GameUIMgr) fills MealScreen::Ins in its constructor and clears it in
// its destructor. A game built without a HUD has none: a bite is eaten where the
// food lies, and after the meal the year's end waits.
#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace emberdeck {

class Card;

class MealScreen {
public:
    static inline MealScreen* Ins = nullptr;

    // Flies the food card bite to its eater at `to` in `seconds`, with its sound;
    // arrived runs when it is there (never, when the card goes on the way).
    virtual void FlyBite(Card* bite, ember::Vec3 to, float seconds,
                         std::function<void()> arrived) = 0;
    // The meal is over or stopped: its panel goes.
    virtual void CloseMeal() = 0;
    // The table holds more cards than its limit: the selling phase's panel.
    virtual void ShowSellMoreCards() = 0;
    // The new-year notice, which starts the next year when it closes.
    virtual void ShowNewYear() = 0;

protected:
    ~MealScreen() = default;
};

}  // namespace emberdeck
