// The year's meal: every card that needs food eats food cards from the table one
// by one, eaters by priority and food by where it lies (single food, then idle
// stacks, then busy stacks); an eater that finds none starves into a dead person
// card. It decides who eats what; its screen (MealScreen) shows the bites'
// flights, and the owner of the year's end (YearOver, filled by YearEnd) is told
// when the meal is over and goes on from there. The selling phase's flag is kept
// here: the owner raises it, and it ends when the year clock starts the next year.
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace emberdeck {

class Card;

class YearMeal : public ember::Node {
public:
    YearMeal();
    ~YearMeal() override;
    static YearMeal* Ins;

    // Seconds a bite takes to fly to its eater, and the pause after it.
    float moveTime = 0.1f;
    // From the start of the selling phase until the next year begins: the year is
    // over and the table must come down to its card limit.
    bool isSellingCards = false;

    using CardList = std::vector<ember::Ref<Card>>;
    // The four lists of the meal, built when it starts and kept until it ends.
    CardList eaters;
    CardList singleFood;
    CardList idleStackFood;
    CardList busyStackFood;

    // Builds and sorts the four lists and starts the meal.
    void TryEatFood();
    // The eaters by priority and the food dealt into its three lists.
    void BuildLists();
    // Deals food cards into the three food lists by where they lie.
    void TypesFood(const CardList& food);
    ember::Routine PersonEatFood_Cor();
    // Starves eater when it still needs food and no food is left.
    bool IsPersonDie(Card* eater, int need);
    void PersonGotoDie(Card* eater);

    // Leaving the table: the meal stops where it is and its selling phase ends.
    void ClearTemp();

private:
    void FinishMeal();
    void EndMeal();  // the lists and flags of the meal cleared, its panel closed
    ember::RoutineHandle eatCor_;
};

}  // namespace emberdeck
