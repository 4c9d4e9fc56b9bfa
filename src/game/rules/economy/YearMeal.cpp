// The year's meal (see YearMeal.h).
#include "game/rules/economy/YearMeal.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "game/config/CardCfg.h"
#include "game/core/CardData.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/EffectMgr.h"
#include "game/rules/economy/MealScreen.h"
#include "game/rules/economy/YearOver.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/StackSceneMgr.h"

namespace emberdeck {

namespace {
// Runs the year's meal as one routine over four lists of card references. TryEatFood fills and
// sorts them, then starts PersonEatFood_Cor, which walks the eaters by index and takes food from
// the back of the three food lists. The references may go empty while the routine waits, so it
// checks them again after each wait. Normal completion goes through FinishMeal, which reports to
// YearOver; ClearTemp stops the routine and reports nothing. Both use EndMeal to clear the shared
// state.
int Priority(const ember::Ref<Card>& c) {
    return c && c->cfg ? c->cfg->Priority : 0;
}
}  // namespace

YearMeal* YearMeal::Ins = nullptr;

YearMeal::YearMeal() : ember::Node("YearMeal") {
    Ins = this;
}

YearMeal::~YearMeal() {
    if (Ins == this)
        Ins = nullptr;
}

void YearMeal::ClearTemp() {
    // The routine goes first: it works directly on the lists that EndMeal is about to clear.
    if (eatCor_)
        ember::Engine::Ins->routines.Stop(eatCor_);
    EndMeal();
    isSellingCards = false;
}

void YearMeal::EndMeal() {
    // Dropping the handle here means that a ClearTemp or TryEatFood reached from OnMealOver finds
    // no routine to stop.
    eatCor_ = {};
    if (StackSceneMgr::Ins)
        StackSceneMgr::Ins->isEatingFood = false;
    eaters.clear();
    singleFood.clear();
    idleStackFood.clear();
    busyStackFood.clear();
    if (MealScreen::Ins)
        MealScreen::Ins->CloseMeal();
}

void YearMeal::TryEatFood() {
    // Stays raised for the whole meal; EndMeal lowers it, on completion and on ClearTemp alike.
    if (StackSceneMgr::Ins)
        StackSceneMgr::Ins->isEatingFood = true;
    BuildLists();
    if (eatCor_)
        ember::Engine::Ins->routines.Stop(eatCor_);
    eatCor_ = ember::Engine::Ins->routines.Start(this, PersonEatFood_Cor());
}

void YearMeal::BuildLists() {
    eaters.clear();
    CardList food;
    if (CardLifeLogic::Ins) {
        const auto& cards = CardLifeLogic::Ins->cardsList;
        eaters.reserve(cards.size());
        food.reserve(cards.size());
        for (Card* c : cards) {
            if (!c || c->IsDestroyed() || !c->cfg)
                continue;
            // The two tests are independent: a card with both CostFood and provideFood above zero
            // lands in both lists, so an eater can be eaten before its turn.
            if (c->cfg->CostFood > 0)
                eaters.emplace_back(c);
            if (c->provideFood > 0)
                food.emplace_back(c);
        }
    }
    // Called even with no CardLifeLogic, so that food left from an earlier list is cleared too.
    TypesFood(food);
    std::sort(eaters.begin(), eaters.end(),
              [](const ember::Ref<Card>& a, const ember::Ref<Card>& b) {
                  return Priority(a) > Priority(b);
              });
}

void YearMeal::TypesFood(const CardList& food) {
    singleFood.clear();
    idleStackFood.clear();
    busyStackFood.clear();
    for (const auto& f : food) {
        // A stack's root has no groupCard itself, so a food card at the root counts as single
        // food, whatever lies on it.
        Card* root = f->groupCard.Get();
        if (!root)
            singleFood.push_back(f);
        else if (root->doingAction == CardAction::Idle)
            idleStackFood.push_back(f);
        else
            busyStackFood.push_back(f);
    }
    // Food is taken from the end: within a list the highest priority goes first.
    auto ascending = [](const ember::Ref<Card>& a, const ember::Ref<Card>& b) {
        return Priority(a) < Priority(b);
    };
    std::sort(singleFood.begin(), singleFood.end(), ascending);
    std::sort(idleStackFood.begin(), idleStackFood.end(), ascending);
    std::sort(busyStackFood.begin(), busyStackFood.end(), ascending);
}

ember::Routine YearMeal::PersonEatFood_Cor() {
    auto& engine = *ember::Engine::Ins;
    // Nothing is eaten in the starting step, and even a meal without eaters reports its end a
    // frame later, not from inside TryEatFood.
    co_await ember::NextFrame{};
    for (size_t i = 0; i < eaters.size(); ++i) {
        ember::Ref<Card> eater = eaters[i];
        // An eater eaten or gone before its turn has no turn.
        if (!eater)
            continue;
        int need = eater->cfg->CostFood;
        // Settles an eater who arrives when all three lists are already empty. Lists holding only
        // gone cards still pass here; the loop below empties them and the second check decides.
        if (IsPersonDie(eater.Get(), need))
            continue;
        for (CardList* list : {&singleFood, &idleStackFood, &busyStackFood}) {
            while (need > 0 && !list->empty() && eater) {
                ember::Ref<Card> bite = list->back();
                if (!bite) {
                    list->pop_back();
                    continue;
                }
                // The value and the place are read before the flight: the pause below may outlive
                // the card, and a partial bite must return to where it lay.
                const int p = bite->provideFood;
                const ember::Vec3 from = bite->Position();
                bite->DisablePhysicsBox();
                // Shared with the callback, which may still fire after ClearTemp has stopped this
                // routine in mid-flight.
                auto arrived = std::make_shared<bool>(false);
                if (MealScreen::Ins)
                    MealScreen::Ins->FlyBite(bite.Get(), eater->Position(), moveTime,
                                             [arrived] { *arrived = true; });
                else
                    *arrived = true;
                while (!*arrived && bite)
                    co_await ember::NextFrame{};
                if (!bite) {
                    // Gone in flight: nothing was eaten from it.
                    std::erase(*list, ember::Ref<Card>());
                    // need is unchanged, so the eater tries the next food card.
                    continue;
                }
                // With need 3 and two cards of 2, the first is eaten whole and need becomes 1. The
                // second keeps 2 - 1 = 1, and need becomes -1, which ends the loop and counts as
                // fed.
                if (need >= p) {
                    list->pop_back();
                    if (EffectMgr::Ins && eater)
                        EffectMgr::Ins->ShowSmokeEffect(eater->Position(), false);
                    CardLifeLogic::Ins->BreakACardFromGroup(bite.Get(), true, true, nullptr);
                } else {
                    // A partial bite: the card keeps the rest, stays where it lay and
                    // in its list, and the next eater starts on it.
                    CardLifeLogic::Ins->LeaveFoodOn(bite.Get(), p - need);
                    bite->SetPosition(from);
                }
                // Each bite is followed by a short pause before the eater goes on.
                for (float waited = 0; waited < moveTime;) {
                    co_await ember::NextFrame{};
                    waited += engine.clock.DeltaTime();
                }
                need -= p;
            }
        }
        if (!eater)
            continue;
        if (IsPersonDie(eater.Get(), need))
            continue;
        co_await ember::NextFrame{};
    }
    FinishMeal();
}

void YearMeal::FinishMeal() {
    // The lists and flags are cleared before the owner is told, because OnMealOver goes straight
    // on to the next step of the year's end.
    EndMeal();
    if (YearOver::Ins)
        YearOver::Ins->OnMealOver();
}

bool YearMeal::IsPersonDie(Card* eater, int need) {
    if (need <= 0 || !singleFood.empty() || !idleStackFood.empty() || !busyStackFood.empty())
        return false;
    PersonGotoDie(eater);
    return true;
}

void YearMeal::PersonGotoDie(Card* eater) {
    if (!eater || eater->IsDestroyed())
        return;
    CardData data;
    data.id = SpecialCardId::DiePerson;
    // The id and the position are read while the eater still exists; it is destroyed last, after
    // the dead person card has been created in its place.
    data.diePersonId = eater->Id();
    const ember::Vec3 pos = eater->Position();
    if (EffectMgr::Ins)
        EffectMgr::Ins->ShowSmokeEffect(pos, false);
    if (StackSceneMgr::Ins)
        StackSceneMgr::Ins->CreateANewCard(pos, SpecialCardId::DiePerson, &data);
    if (CardLifeLogic::Ins)
        CardLifeLogic::Ins->DestroyACardSelf(eater);
}

}  // namespace emberdeck
