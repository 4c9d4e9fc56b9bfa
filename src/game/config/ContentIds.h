// Card ids the game's script and rewards name besides the special cards: the
// tutorial's cards and the time-to-rest rewards, and the few numbers the tutorial's
// script and its check on the tables (TutorialNeeds) both go by. The content check
// makes sure the tables hold the cards.
#pragma once

#include "game/core/SpecialCardId.h"

namespace emberdeck {

struct ContentIds {
    // The tutorial.
    static constexpr int MagicPerson = 1001;    // the person who learnt magic (steps 7 to 10)
    static constexpr int FoodPile = 4002;       // step 1 gathers food from it
    static constexpr int FirstMaterial = 4004;  // step 2 gathers from it, then from the second
    static constexpr int SecondMaterial = 4000;
    static constexpr int SoldSecond = 5002;  // step 3 sells 5003, then 5002
    static constexpr int SoldFirst = 5003;
    static constexpr int MagicTool = 5010;              // step 6 makes it, step 7 learns from it
    static constexpr int FightMonster = 8002;           // step 9
    static constexpr int TutorialIdea = 10200;          // step 8 teaches the magic circle with it
    static constexpr int TutorialGrapes = 3;            // step 1 gathers this many grapes
    static constexpr int TutorialGoldAfterSelling = 3;  // step 3's two sales bring this much
    static constexpr int TutorialDoorYear = 18;         // step 4's door opens as in this year
    // The time-to-rest rewards, by year.
    static constexpr int RestFood = 2001;
    static constexpr int RestResources[] = {5005, 5006, 5008};
};

}  // namespace emberdeck
