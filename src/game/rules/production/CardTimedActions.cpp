// The timed waits and the stopping of a stack's actions (see CardTimedActions.h).
#include "game/rules/production/CardTimedActions.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/rules/production/ActionTime.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/FightRules.h"

namespace emberdeck {

namespace {

void ShowBar(Card& card, bool show, float fill) {
    if (card.timeProImage)
        card.timeProImage->fillAmount = fill;
    if (card.timerRoot)
        card.timerRoot->SetActive(show);
}

void SetBarFill(Card& card, float fill) {
    if (card.timeProImage)
        card.timeProImage->fillAmount = fill;
}

// The progress timer. It checks for completion at its first step and at every
// step that counts time; a held or paused stack keeps its bar where it was.
ember::Routine TimeProgress(Card* card, float waitTime, std::function<void()> call) {
    ShowBar(*card, true, 0);
    card->isTimerBreak = false;
    float elapsed = 0;
    bool counted = true;
    while (true) {
        if (counted && (elapsed >= waitTime || card->isTimerBreak)) {
            ShowBar(*card, false, 1);
            // The callback may destroy this card; the step still ends here safely.
            if (call)
                call();
            co_return;
        }
        const bool nextCounts = ActionTime::NextStepCounts(*card);
        if (nextCounts)
            SetBarFill(*card, elapsed / waitTime);
        co_await ember::NextFrame{};
        counted = nextCounts;
        if (counted)
            elapsed += ActionTime::CountingStep(true);
    }
}

}  // namespace

void CardTimedActions::ShowTimeProgress(Card& card, float waitTime, std::function<void()> call) {
    card.timerProgressCor =
        Card::Routines().Start(&card, TimeProgress(&card, waitTime, std::move(call)));
}

ember::Routine CardTimedActions::ShowTimeProgressCall(Card* card, float waitTime,
                                                      std::function<void()> call) {
    ShowTimeProgress(*card, waitTime, std::move(call));
    co_await card->timerProgressCor;
}

void CardTimedActions::StopTimeProgressCor(Card& card) {
    Card::Routines().StopAndForget(card.timerProgressCor);
    if (card.timerRoot)
        card.timerRoot->SetActive(false);
}

ember::Routine CardTimedActions::WaitTimeCor(Card* card, float time) {
    if (time <= 0)
        co_return;
    float elapsed = 0;
    bool nextCounts = ActionTime::NextStepCounts(*card);
    while (true) {
        co_await ember::NextFrame{};
        if (nextCounts) {
            elapsed += ActionTime::CountingStep(true);
            if (elapsed >= time)
                co_return;
        }
        nextCounts = ActionTime::NextStepCounts(*card);
    }
}

ember::Routine CardTimedActions::WaitTimeCor222(Card* card, float time,
                                                std::function<void()> call) {
    if (time <= 0) {
        if (!card->childCardsList.empty() && call)
            call();
        co_return;
    }
    float elapsed = 0;
    bool nextCounts = ActionTime::NextStepCounts(*card);
    while (true) {
        co_await ember::NextFrame{};
        if (nextCounts) {
            // The sale waits in plain game time, even during the tutorial.
            elapsed += ActionTime::CountingStep(false);
            if (card->childCardsList.empty())
                co_return;
            if (elapsed >= time) {
                if (call)
                    call();
                co_return;
            }
        }
        nextCounts = ActionTime::NextStepCounts(*card);
    }
}

namespace {

void StopAction(Card& card, ember::RoutineHandle& handle) {
    Card::Routines().StopAndForget(handle);
    card.isTimerBreak = true;
    card.doingAction = CardAction::Idle;
    CardTimedActions::StopTimeProgressCor(card);
}

}  // namespace

void CardTimedActions::StopManMadeCor(Card& card) {
    StopAction(card, card.manMadeOutNewCardCor);
}
void CardTimedActions::StopManLowMadeCor(Card& card) {
    StopAction(card, card.manLowMadeCor);
}
void CardTimedActions::StopNotManMadeCardCor(Card& card) {
    StopAction(card, card.notManMadeOutNewCardCor);
}
void CardTimedActions::StopCombineNewCardCor(Card& card) {
    StopAction(card, card.combineNewCardCor);
}

void CardTimedActions::StopRootAction(Card* rootCard) {
    if (!rootCard || rootCard->IsDestroyed())
        return;
    StopManMadeCor(*rootCard);
    StopManLowMadeCor(*rootCard);
    StopNotManMadeCardCor(*rootCard);
    StopCombineNewCardCor(*rootCard);
    // The root's chase and its strikes end with its work; the fight loop of its
    // enemy list, the animal loops and the market keep running.
    if (FightRules::Ins) {
        FightRules::Ins->StopMonsterMoveCor(*rootCard);
        FightRules::Ins->StopMonsterAttackBindPersons(*rootCard);
        FightRules::Ins->StopPersonAttackMonster(*rootCard);
        FightRules::Ins->StopAttackAnimalCor(*rootCard);
    }
}

}  // namespace emberdeck
