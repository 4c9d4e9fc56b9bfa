// What the year's meal and the year's end (YearEnd) need of the screen that
// shows them: the meal's banner, each bite's flight to its eater, the meal's
// panel closing, and what follows the meal: the selling phase's panel or the
// new-year notice, each opened and closed when YearEnd says. (Game over, when
// nobody is left, is the year's screen's: YearScreen.)
// The HUD (GameUIMgr) fills MealScreen::Ins in its constructor and clears it in
// its destructor. A game built without a HUD has none: a bite is eaten where the
// food lies, and the year's end goes on unseen.
#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace emberdeck {

class Card;

class MealScreen {
public:
    static inline MealScreen* Ins = nullptr;

    // The announcement gives way to the meal's banner.
    virtual void ShowMeal() = 0;
    // Flies the food card bite to its eater at `to` in `seconds`, with its sound;
    // arrived runs when it is there (never, when the card goes on the way).
    virtual void FlyBite(Card* bite, ember::Vec3 to, float seconds,
                         std::function<void()> arrived) = 0;
    // The meal is over or stopped: its panel goes.
    virtual void CloseMeal() = 0;
    // The table holds more cards than its limit: the selling phase's panel, and
    // its closing when the table is down to the limit.
    virtual void ShowSellMoreCards() = 0;
    virtual void CloseSellMoreCards() = 0;
    // The new-year notice with the coming year, and its closing as the year starts.
    virtual void ShowNewYear() = 0;
    virtual void CloseNewYear() = 0;

protected:
    ~MealScreen() = default;
};

}  // namespace emberdeck
