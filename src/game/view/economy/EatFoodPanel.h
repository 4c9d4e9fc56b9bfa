// The year's end: a short announcement, then the meal in which every card that
// needs food eats food cards from the table one by one (each flies to its
// eater), the starvation of eaters that find none, and then the game-over panel
// (no person left) or the card-limit check.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectNode.h"

namespace ember {
class Text;
}

namespace emberdeck {

class Card;

class EatFoodPanel : public ember::RectNode {
public:
    EatFoodPanel();
    ember::RectNode* root = nullptr;
    ember::RectNode* uiObj = nullptr;    // the announcement
    ember::RectNode* showObj = nullptr;  // shown while the meal runs
    ember::Text* yearsText = nullptr;
    ember::Text* eatTimeText = nullptr;
    float moveTime = 0.1f;
    float delayEatTime = 3;

    // Filled by the HUD that makes the panel: what comes after the meal. With
    // nobody left, the game-over panel, whose recover-all button runs recoverAll;
    // otherwise the selling phase while the table holds more cards than its limit,
    // or the new year.
    std::function<void(std::function<void()> recoverAll)> onNobodyLeft;
    std::function<void()> onSellCards;
    std::function<void()> onNewYear;

    using CardList = std::vector<ember::Ref<Card>>;
    // The four lists of the meal, built when it starts and kept until it ends.
    CardList eaters;
    CardList singleFood;
    CardList idleStackFood;
    CardList busyStackFood;

    void Show(int years);
    void Hide();
    // Words it while shown again in the language just loaded.
    void Relabel();
    // Leaving the table: the announcement's wait and the meal stop where they are.
    void ClearTemp();

    void OnClickEatBtn();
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
    void IsNeedSellMoreCards();

    bool IsEating() const { return static_cast<bool>(eatCor_); }

private:
    int shownYear_ = 1;
    void FinishMeal();
    void EndMeal();  // the lists and flags of the meal cleared, the panel hidden
    ember::Tween delay_;
    ember::RoutineHandle eatCor_;
};

}  // namespace emberdeck
