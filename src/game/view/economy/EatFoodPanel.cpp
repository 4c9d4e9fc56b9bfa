// The year's end and its meal (see EatFoodPanel.h).
#include "game/view/economy/EatFoodPanel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CardCfg.h"
#include "game/config/CommonFunc.h"
#include "game/core/CardData.h"
#include "game/core/SpecialCardId.h"
#include "game/kit/EconomySound.h"
#include "game/kit/EffectMgr.h"
#include "game/kit/PanelKit.h"
#include "game/rules/economy/EconomyWords.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/view/start/SettingPanel.h"

namespace emberdeck {

namespace {
// The announcement: a plate in the middle over a light shade.
constexpr ember::Color kShade{0, 0, 0, 0.35f};
constexpr ember::Vec2 kPlatePos{960, 600};
constexpr ember::Vec2 kPlateSize{820, 300};
constexpr ember::Vec2 kTitlePos{0, 60};
constexpr ember::Vec2 kTitleSize{780, 110};
constexpr float kTitleFont = 68;
constexpr ember::Vec2 kTimePos{0, -70};
constexpr ember::Vec2 kTimeSize{780, 90};
constexpr float kTimeFont = 40;
// While the meal runs: a banner at the top and an almost clear shade that keeps
// the player's hands off the table.
constexpr ember::Color kMealShade{0, 0, 0, 0.08f};
constexpr ember::Vec2 kBannerPos{960, 1000};
constexpr ember::Vec2 kBannerSize{620, 90};
constexpr float kBannerFont = 40;

int Priority(const ember::Ref<Card>& c) {
    return c && c->cfg ? c->cfg->Priority : 0;
}
}  // namespace

EatFoodPanel::EatFoodPanel() : ember::RectNode("EatFoodPanel") {
    root = PanelKit::ScreenRoot(this);

    uiObj = PanelKit::ScreenLayer(root, "uiObj");
    PanelKit::Shade(uiObj, kShade);
    auto* plate = PanelKit::Plate(uiObj, "plate", kPlatePos, kPlateSize);
    yearsText = PanelKit::Label(plate, "yearsText", kTitlePos, kTitleSize, kTitleFont);
    yearsText->bold = true;
    eatTimeText = PanelKit::Label(plate, "eatTimeText", kTimePos, kTimeSize, kTimeFont);

    showObj = PanelKit::ScreenLayer(root, "showObj");
    PanelKit::Shade(showObj, kMealShade);
    auto* banner = PanelKit::Plate(showObj, "banner", kBannerPos, kBannerSize);
    PanelKit::Label(banner, "text", {0, 0}, kBannerSize, kBannerFont, PanelKit::kInk, "🍽");
    showObj->SetActive(false);
    root->SetActive(false);
}

void EatFoodPanel::Show(int years) {
    if (GameTimerMgr::Ins)
        GameTimerMgr::Ins->PauseGame();
    // The year's end settles before anything else: open settings close, so the
    // table cannot be left half-fed.
    if (SettingPanel::Ins && SettingPanel::Ins->IsShowing())
        SettingPanel::Ins->Hide();
    PlayEconomySound(AudioIndex::DayFinish);
    root->SetActive(true);
    uiObj->SetActive(true);
    showObj->SetActive(false);
    shownYear_ = years;
    Relabel();
    delay_.Kill();
    delay_ = ember::Engine::Ins->tweens.Sequence(this);
    delay_.AppendInterval(delayEatTime).AppendCallback([this] {
        delay_ = {};
        OnClickEatBtn();
    });
}

void EatFoodPanel::Relabel() {
    if (!root->ActiveSelf())
        return;
    yearsText->text = PanelKit::ReplaceDigit(CommonFunc::UIWord(EconomyWords::EatFoodTitle), '1',
                                             std::to_string(shownYear_));
    eatTimeText->text = CommonFunc::UIWord(EconomyWords::EatFoodTime);
    if (auto* banner = showObj->FindChild("banner"))
        if (auto* t = dynamic_cast<ember::Text*>(banner->FindChild("text")))
            t->text = "🍽  " + eatTimeText->text;
}

void EatFoodPanel::Hide() {
    delay_.Kill();
    root->SetActive(false);
    uiObj->SetActive(true);
    showObj->SetActive(false);
}

void EatFoodPanel::ClearTemp() {
    if (eatCor_)
        ember::Engine::Ins->routines.Stop(eatCor_);
    EndMeal();
}

void EatFoodPanel::EndMeal() {
    eatCor_ = {};
    if (StackSceneMgr::Ins)
        StackSceneMgr::Ins->isEatingFood = false;
    eaters.clear();
    singleFood.clear();
    idleStackFood.clear();
    busyStackFood.clear();
    Hide();
}

void EatFoodPanel::OnClickEatBtn() {
    uiObj->SetActive(false);
    showObj->SetActive(true);
    TryEatFood();
}

void EatFoodPanel::TryEatFood() {
    if (StackSceneMgr::Ins)
        StackSceneMgr::Ins->isEatingFood = true;
    BuildLists();
    if (eatCor_)
        ember::Engine::Ins->routines.Stop(eatCor_);
    eatCor_ = ember::Engine::Ins->routines.Start(this, PersonEatFood_Cor());
}

void EatFoodPanel::BuildLists() {
    eaters.clear();
    CardList food;
    if (CardLifeLogic::Ins) {
        const auto& cards = CardLifeLogic::Ins->cardsList;
        eaters.reserve(cards.size());
        food.reserve(cards.size());
        for (Card* c : cards) {
            if (!c || c->IsDestroyed() || !c->cfg)
                continue;
            if (c->cfg->CostFood > 0)
                eaters.emplace_back(c);
            if (c->provideFood > 0)
                food.emplace_back(c);
        }
    }
    TypesFood(food);
    std::sort(eaters.begin(), eaters.end(),
              [](const ember::Ref<Card>& a, const ember::Ref<Card>& b) {
                  return Priority(a) > Priority(b);
              });
}

void EatFoodPanel::TypesFood(const CardList& food) {
    singleFood.clear();
    idleStackFood.clear();
    busyStackFood.clear();
    for (const auto& f : food) {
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

ember::Routine EatFoodPanel::PersonEatFood_Cor() {
    auto& engine = *ember::Engine::Ins;
    co_await ember::NextFrame{};
    for (size_t i = 0; i < eaters.size(); ++i) {
        ember::Ref<Card> eater = eaters[i];
        // An eater eaten or gone before its turn has no turn.
        if (!eater)
            continue;
        int need = eater->cfg->CostFood;
        if (IsPersonDie(eater.Get(), need))
            continue;
        for (CardList* list : {&singleFood, &idleStackFood, &busyStackFood}) {
            while (need > 0 && !list->empty() && eater) {
                ember::Ref<Card> bite = list->back();
                if (!bite) {
                    list->pop_back();
                    continue;
                }
                const int p = bite->provideFood;
                const ember::Vec3 from = bite->Position();
                bite->DisablePhysicsBox();
                PlayEconomySound(AudioIndex::EatFood);
                auto arrived = std::make_shared<bool>(false);
                engine.tweens.Move(bite.Get(), eater->Position(), moveTime)
                    .SetEase(ember::Ease::InOutCirc)
                    .OnComplete([arrived] { *arrived = true; });
                while (!*arrived && bite)
                    co_await ember::NextFrame{};
                if (!bite) {
                    // Gone in flight: nothing was eaten from it.
                    std::erase(*list, ember::Ref<Card>());
                    continue;
                }
                if (need >= p) {
                    list->pop_back();
                    if (EffectMgr::Ins && eater)
                        EffectMgr::Ins->ShowSmokeEffect(eater->Position(), false);
                    CardLifeLogic::Ins->BreakACardFromGroup(bite.Get(), true, true, nullptr);
                } else {
                    // A partial bite: the card keeps the rest, stays where it lay and
                    // in its list, and the next eater starts on it.
                    bite->UpdateProvideFood(p - need);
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

void EatFoodPanel::FinishMeal() {
    EndMeal();
    if (GameDataMgr::Ins && GameDataMgr::Ins->personAmount < 1 && onNobodyLeft) {
        onNobodyLeft([this] {
            if (CardLifeLogic::Ins)
                CardLifeLogic::Ins->RecoverAllLifes();
            IsNeedSellMoreCards();
        });
        return;
    }
    IsNeedSellMoreCards();
}

bool EatFoodPanel::IsPersonDie(Card* eater, int need) {
    if (need <= 0 || !singleFood.empty() || !idleStackFood.empty() || !busyStackFood.empty())
        return false;
    PersonGotoDie(eater);
    return true;
}

void EatFoodPanel::PersonGotoDie(Card* eater) {
    if (!eater || eater->IsDestroyed())
        return;
    CardData data;
    data.id = SpecialCardId::DiePerson;
    data.diePersonId = eater->Id();
    const ember::Vec3 pos = eater->Position();
    if (EffectMgr::Ins)
        EffectMgr::Ins->ShowSmokeEffect(pos, false);
    if (StackSceneMgr::Ins)
        StackSceneMgr::Ins->CreateANewCard(pos, SpecialCardId::DiePerson, &data);
    if (CardLifeLogic::Ins)
        CardLifeLogic::Ins->DestroyACardSelf(eater);
}

void EatFoodPanel::IsNeedSellMoreCards() {
    auto* data = GameDataMgr::Ins;
    if (data && data->cardAmountLimit < data->cardsAmount && onSellCards)
        onSellCards();
    else if (onNewYear)
        onNewYear();
}

}  // namespace emberdeck
