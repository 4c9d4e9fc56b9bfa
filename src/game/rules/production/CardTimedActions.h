// The timed waits every stack action is built from (the progress bar and the
// plain waits), and the stopping of a stack's actions.
#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace emberdeck {

class Card;

class CardTimedActions {
public:
    // A progress timer of waitTime game seconds on the card, calling call when it
    // completes; its handle goes to the card's timerProgressCor.
    static void ShowTimeProgress(Card& card, float waitTime, std::function<void()> call);
    // A routine that starts the progress timer and ends when the timer has ended.
    static ember::Routine ShowTimeProgressCall(Card* card, float waitTime,
                                               std::function<void()> call);
    static void StopTimeProgressCor(Card& card);
    // A wait of game time without a bar.
    static ember::Routine WaitTimeCor(Card* card, float time);
    // A wait that lasts while the card has stacked cards, then calls call.
    static ember::Routine WaitTimeCor222(Card* card, float time, std::function<void()> call);
    static void StopManMadeCor(Card& card);
    static void StopManLowMadeCor(Card& card);
    static void StopNotManMadeCardCor(Card& card);
    static void StopCombineNewCardCor(Card& card);
    // Stops every action of the stack whose root is rootCard.
    static void StopRootAction(Card* rootCard);
};

}  // namespace emberdeck
