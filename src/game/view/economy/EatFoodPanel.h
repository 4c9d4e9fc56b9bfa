// The year's end on screen: a short announcement, then the meal's banner while
// every card that needs food eats, each bite flying to its eater. What is eaten,
// who starves, how long the announcement stands and what follows the meal are
// the rules' (YearMeal, YearEnd); the panel shows the meal it is given.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/ui/RectNode.h"
#include "game/rules/economy/YearMeal.h"

namespace ember {
class Text;
}

namespace emberdeck {

class Card;

class EatFoodPanel : public ember::RectNode {
public:
    // meal: the rules of the meal this panel shows; it outlives the panel.
    explicit EatFoodPanel(YearMeal& meal);
    ember::RectNode* root = nullptr;
    ember::RectNode* uiObj = nullptr;    // the announcement
    ember::RectNode* showObj = nullptr;  // shown while the meal runs
    ember::Text* yearsText = nullptr;
    ember::Text* eatTimeText = nullptr;

    // The meal as the rules keep it: the seconds of a bite's flight and the four
    // lists, built when it starts and kept until it ends.
    const float& moveTime;
    const YearMeal::CardList& eaters;
    const YearMeal::CardList& singleFood;
    const YearMeal::CardList& idleStackFood;
    const YearMeal::CardList& busyStackFood;

    // The announcement of the year's end.
    void Show(int years);
    void Hide();
    // Words it while shown again in the language just loaded.
    void Relabel();

    // The announcement is over: the banner stands while the meal runs.
    void ShowMeal();
    // Flies the food card bite to its eater at `to` in `seconds`, with its sound.
    void FlyBite(Card* bite, ember::Vec3 to, float seconds, std::function<void()> arrived);

private:
    int shownYear_ = 1;
};

}  // namespace emberdeck
