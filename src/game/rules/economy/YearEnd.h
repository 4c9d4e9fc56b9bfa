// The year's end, from the clock's last second to the next year: the year's
// announcement, the meal (YearMeal) after it, then game over when no person is
// left, the selling phase while the table holds more cards than its limit, and
// the new-year notice, after which the next year starts and the break offer may
// come. It alone runs this order and its waits; its screen (YearScreen,
// MealScreen) shows each step and reports the player's choices back. A game
// built without a HUD goes through the same steps unseen: the year still turns.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "game/core/Answering.h"
#include "game/rules/economy/YearOver.h"

namespace emberdeck {

class YearMeal;

class YearEnd : public ember::Node, public YearOver {
public:
    // meal: the year's meal, which lives as long as this.
    explicit YearEnd(YearMeal& meal);
    ~YearEnd() override;
    static YearEnd* Ins;

    enum class Step { None, Announcing, Eating, GameOver, Selling, NewYear };

    // Game seconds the announcement stands before the meal, and the new-year
    // notice before the next year starts (the speed is x1 at every year end).
    float announceSeconds = 3;
    float newYearSeconds = 2;

    // The clock reached the year's length: the game holds and the announcement
    // comes; the meal follows it.
    void OnYearOver(int year) override;
    // The meal is over: game over, the selling phase or the new year.
    void OnMealOver() override;
    void OnSellingResumed() override { IsNeedSellMoreCards(); }
    // After the meal, after everybody was revived, and for a continued year left
    // in its selling phase: the selling phase while the table holds more cards
    // than its limit, otherwise the new year.
    void IsNeedSellMoreCards();
    // The new-year notice, then the next year.
    void ShowNewYear();
    // During the new-year notice: the coming year begins at once (which saves the
    // game), without the break offer; the window is closing. Nothing otherwise.
    void BeginYearNow();

    Step CurrentStep() const { return step_; }

    // Leaving the table: the year's end stops where it is (the meal stops in
    // YearMeal::ClearTemp).
    void ClearTemp();

private:
    void StartMeal();
    void StartNextYear();
    void OnCardsAmountUpdate();
    YearMeal& meal_;
    Step step_ = Step::None;
    ember::Tween wait_;
    uint64_t cardsSub_ = 0;
    Answering<YearOver> answering_{this};
};

}  // namespace emberdeck
