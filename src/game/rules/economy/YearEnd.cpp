// The year's end (see YearEnd.h).
#include "game/rules/economy/YearEnd.h"

#include "engine/Engine.h"
#include "game/core/EventClass.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/MealScreen.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/economy/YearScreen.h"
#include "game/rules/table/CardRevival.h"
#include "game/rules/table/GameDataMgr.h"

namespace emberdeck {

YearEnd* YearEnd::Ins = nullptr;

YearEnd::YearEnd(YearMeal& meal) : ember::Node("YearEnd"), meal_(meal) {
    Ins = this;
    // The callback holds a bare this, so the destructor has to remove it, or a later card count
    // change would call into a dead object.
    cardsSub_ = EventClass::OnCardsAmountUpdate.Add([this] { OnCardsAmountUpdate(); });
}

YearEnd::~YearEnd() {
    EventClass::OnCardsAmountUpdate.Remove(cardsSub_);
    if (Ins == this)
        Ins = nullptr;
}

void YearEnd::OnYearOver(int year) {
    if (GameTimerMgr::Ins)
        GameTimerMgr::Ins->PauseGame();
    step_ = Step::Announcing;
    if (YearScreen::Ins)
        YearScreen::Ins->ShowEatFood(year);
    // One handle serves both waits, so a pending one is killed before it is replaced; otherwise
    // its callback would still fire.
    wait_.Kill();
    wait_ = ember::Engine::Ins->tweens.Sequence(this);
    wait_.AppendInterval(announceSeconds).AppendCallback([this] {
        // The handle is dropped before the meal starts, so nothing the meal sets off can kill this
        // sequence from inside its own callback.
        wait_ = {};
        StartMeal();
    });
}

void YearEnd::StartMeal() {
    step_ = Step::Eating;
    if (MealScreen::Ins)
        MealScreen::Ins->ShowMeal();
    meal_.TryEatFood();
}

void YearEnd::OnMealOver() {
    if (GameDataMgr::Ins && GameDataMgr::Ins->personAmount < 1 && YearScreen::Ins) {
        // The player chooses: everybody revived for stones, or back to the start.
        step_ = Step::GameOver;
        // The step stays GameOver until the callback runs, so card count changes during the
        // revival are ignored and the limit is checked once, when everybody is back.
        YearScreen::Ins->GameOver([this] {
            CardRevival::RecoverAllLifes();
            IsNeedSellMoreCards();
        });
        return;
    }
    IsNeedSellMoreCards();
}

void YearEnd::IsNeedSellMoreCards() {
    auto* data = GameDataMgr::Ins;
    // Only going over the limit counts: with a limit of 20, 21 cards open the selling phase and 20
    // go straight to the new year.
    if (data && data->cardAmountLimit < data->cardsAmount) {
        step_ = Step::Selling;
        meal_.isSellingCards = true;
        if (GameTimerMgr::Ins)
            GameTimerMgr::Ins->PauseGame();
        if (MealScreen::Ins)
            MealScreen::Ins->ShowSellMoreCards();
        return;
    }
    ShowNewYear();
}

// Selling down to the limit ends the selling phase: the new year comes.
void YearEnd::OnCardsAmountUpdate() {
    auto* data = GameDataMgr::Ins;
    // ShowNewYear moves the step on at once, so further card changes cannot end the same selling
    // phase twice.
    if (step_ != Step::Selling || !data || data->cardsAmount > data->cardAmountLimit)
        return;
    if (MealScreen::Ins)
        MealScreen::Ins->CloseSellMoreCards();
    ShowNewYear();
}

void YearEnd::ShowNewYear() {
    step_ = Step::NewYear;
    if (MealScreen::Ins)
        MealScreen::Ins->ShowNewYear();
    wait_.Kill();
    wait_ = ember::Engine::Ins->tweens.Sequence(this);
    wait_.AppendInterval(newYearSeconds).AppendCallback([this] {
        wait_ = {};  // it has run; ClearTemp must not kill it from inside itself
        StartNextYear();
    });
}

// Starts the year without waiting out the notice. Killing the wait and leaving the NewYear step
// first make sure the year begins once, whether the timer or a direct call gets here first.
void YearEnd::BeginYearNow() {
    if (step_ != Step::NewYear)
        return;
    wait_.Kill();
    step_ = Step::None;
    if (MealScreen::Ins)
        MealScreen::Ins->CloseNewYear();
    if (GameTimerMgr::Ins)
        GameTimerMgr::Ins->GotoNextYear();
}

// Reached only when the notice has run its time; a direct BeginYearNow starts the year without the
// break offer.
void YearEnd::StartNextYear() {
    BeginYearNow();
    if (YearScreen::Ins)
        YearScreen::Ins->ShowBreakOffer();
}

// With the wait killed and the step back at None, neither a timer nor a card count change can
// carry the old year's end on.
void YearEnd::ClearTemp() {
    wait_.Kill();
    step_ = Step::None;
}

}  // namespace emberdeck
