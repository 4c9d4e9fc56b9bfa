// The bots' shared hands (see BotHands.h). It reads the recipe tables to know what
// the cards make, and moves cards only through the driver's pointer, as a player does.
#include "app/BotHands.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "app/ScriptDriver.h"
#include "app/TableInvariants.h"
#include "app/UiNames.h"
#include "app/YearWatch.h"
#include "engine/Engine.h"
#include "game/Game.h"
#include "game/config/CardBagCfg.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/config/ManLowMadeCfg.h"
#include "game/config/TaskCfg.h"
#include "game/core/CardType.h"
#include "game/core/GameConst.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/hand/CardDrag.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardTypeOf.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/table/OutlineRule.h"
#include "game/rules/table/RecipeIndex.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/progress/TaskGuidePanel.h"

namespace emberdeck {

namespace {

// Where a bot puts cards down on the bare table, inside the region.
constexpr float kLeft = -3.5f, kRight = 3.5f, kBottom = -1.8f, kTop = 1.1f;
constexpr int kFightDragSteps = 4;
// How often the bot tries a guided task's panels before it leaves them be.
constexpr int kGuideTries = 3;
// The stack's root strip left visible above the next card: where a stack is pressed.
constexpr float kRootGrip = 0.42f;

}  // namespace

bool BotHands::Landed(const Card* c) {
    return c->imageTrans && c->imageTrans->ActiveSelf();
}

bool BotHands::IsPerson(const Card* c) {
    return TypeOf(c) == CardType::Person;
}

bool BotHands::IsLone(const Card* c) {
    return !c->groupCard && c->childCardsList.empty();
}

// A card the bot may pick up: on the table, landed, not held, not fighting.
bool BotHands::Handy(const Card* c) {
    return !c->IsDestroyed() && c->cfg && !c->isMoving && Landed(c) && c->enemyList.empty() &&
           !CardDrag::IsDisableMove(c);
}

// A lone card doing nothing.
bool BotHands::IsIdleLone(const Card* c) {
    return IsLone(c) && c->doingAction == CardAction::Idle;
}

// A lone idle card the bot may pick up.
bool BotHands::IsFree(const Card* c) {
    return IsIdleLone(c) && Handy(c);
}

int BotHands::PersonsOn(const std::vector<Card*>& cards) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), IsPerson));
}

Card* BotHands::Top(Card* root) {
    if (root->childCardsList.empty())
        return root;
    Card* top = root->childCardsList.back().Get();
    return top ? top : root;
}

// An idle stack of equal cards (a pile that is not being worked).
bool BotHands::IsIdlePile(const Card* root) {
    if (root->groupCard || root->doingAction != CardAction::Idle)
        return false;
    for (const auto& ch : root->childCardsList)
        if (!ch || ch->Id() != root->Id() || ch->doingAction != CardAction::Idle)
            return false;
    return true;
}

double BotHands::Expected(const std::vector<CardAmount>& pool, int (*value)(int)) {
    double total = 0, sum = 0;
    for (const CardAmount& e : pool) {
        total += e.amount;
        sum += e.amount * value(e.cardId);
    }
    return total > 0 ? sum / total : 0;
}

// A card a person gathers from (a pile of the gathering table).
bool BotHands::IsPile(int cardId) {
    if (!CfgMgr::Instance)
        return false;
    for (const auto& [id, low] : CfgMgr::Instance->manLowMadeCfgDic)
        if (low->Borrow == cardId)
            return true;
    return false;
}

bool BotHands::IsWard(int cardId) {
    return cardId == BotIds::Ward || cardId == BotIds::GreatWard;
}

// A pile whose gathering gives food.
bool BotHands::FoodPile(int cardId) {
    if (!CfgMgr::Instance)
        return false;
    for (const auto& [id, low] : CfgMgr::Instance->manLowMadeCfgDic)
        if (low->Borrow == cardId)
            for (const CardAmount& out : low->OutCardPool)
                if (FoodOf(out.cardId) > 0)
                    return true;
    return false;
}

int BotHands::FoodOf(int cardId) {
    auto cfg = CfgMgr::Instance ? CfgMgr::Instance->Get<CardCfg>(CfgType::Card, cardId) : nullptr;
    return cfg && cfg->cardType == CardType::Food ? cfg->ProvideFood : 0;
}

BotHands::BotHands(ScriptDriver& driver, uint64_t seed)
    : driver_(driver), random_(seed ^ 0x91a7e7b07ull), trace_(std::getenv("EMBER_BOT_TRACE")) {
    driver_.afterFrame = [this](std::string& why) {
        if (!driver_.OnTable())
            return true;
        why = CheckTableInvariants();
        return why.empty();
    };
}

bool BotHands::Spacing(std::string& error) {
    // A card takes a press only a while after the last release on a card.
    return driver_.RunFrames(ScriptDriver::kPressSpacingFrames + random_.Range(0, 4), error);
}

void BotHands::Look() {
    cards_.clear();
    if (!CardLifeLogic::Ins)
        return;
    for (Card* c : CardLifeLogic::Ins->cardsList)
        if (c && !c->IsDestroyed() && c->cfg && c->ActiveInHierarchy()) {
            cards_.push_back(c);
            result_.seen.emplace(c->Id(), YearWatch::Year());
        }
}

int BotHands::CountOf(int cardId) const {
    int n = 0;
    for (const Card* c : cards_)
        n += c->Id() == cardId ? 1 : 0;
    return n;
}

Card* BotHands::FreePerson(bool strongest) const {
    Card* best = nullptr;
    for (Card* c : cards_) {
        if (!IsPerson(c) || !IsFree(c))
            continue;
        if (!best || (strongest ? c->blood > best->blood : c->Id() < best->Id()))
            best = c;
    }
    return best;
}

Card* BotHands::Take(int cardId, const Card* notFrom) const {
    Card* pileTop = nullptr;
    for (Card* c : cards_) {
        if (c->Id() != cardId || !Handy(c) || c == notFrom)
            continue;
        if (IsIdleLone(c))
            return c;
        // The top card of an idle pile of equal cards comes off alone.
        Card* root = c->groupCard.Get();
        if (root && root != notFrom && IsIdlePile(root) && Top(root) == c)
            pileTop = c;
    }
    return pileTop;
}

int BotHands::Available(int cardId) const {
    int n = 0;
    for (const Card* c : cards_) {
        if (c->Id() != cardId || !Handy(c))
            continue;
        const Card* root = c->groupCard ? c->groupCard.Get() : c;
        if (IsIdleLone(c) || (root && IsIdlePile(root)))
            ++n;
    }
    return n;
}

float BotHands::YearLeft() const {
    auto* t = GameTimerMgr::Ins;
    return t ? t->OneYearSeconds - t->countCurYearTime : 0;
}

int BotHands::TableFood() const {
    int food = 0;
    for (const Card* c : cards_)
        if (TypeOf(c) == CardType::Food)
            food += c->provideFood;
    return food;
}

void BotHands::RecordYear() {
    const int y = YearWatch::Year();
    if (y <= lastYear_ || !GameDataMgr::Ins)
        return;
    lastYear_ = y;
    missedSales_.clear();  // a new year, a new table
    result_.reached = std::max(result_.reached, y);
    BotYear row;
    row.persons = GameDataMgr::Ins->personAmount;
    row.gold = GameDataMgr::Ins->goldAmount;
    row.cards = GameDataMgr::Ins->cardsAmount;
    for (const Card* c : cards_)
        if (TypeOf(c) == CardType::Food)
            row.food += c->provideFood;
    result_.years[y] = row;
}

void BotHands::Trace(const std::string& what) const {
    if (trace_)
        std::cerr << "year " << YearWatch::Year() << " t "
                  << static_cast<int>(GameTimerMgr::Ins ? GameTimerMgr::Ins->countCurYearTime : 0)
                  << ": " << what << "\n";
}

bool BotHands::Move(Card* card, Card* target, std::string& error) {
    if (!card || !target || card == target)
        return true;
    Trace("move " + std::to_string(card->Id()) + " onto " + std::to_string(target->Id()) +
          " (stack of " + std::to_string(target->childCardsList.size() + 1) + ")");
    const ember::Vec3 at = card->Position();
    ember::Vec3 grip = at;
    if (!card->groupCard && !card->childCardsList.empty())
        grip.y += kRootGrip;  // a whole stack is lifted by its root's strip
    const ember::Vec3 to = Top(target)->Position();
    const ember::Vec2 from = driver_.WorldToScreen(grip);
    const ember::Vec2 dest = driver_.WorldToScreen({to.x, to.y + (grip.y - at.y), 0});
    ++result_.moves;
    return driver_.Drop(from, dest, error) && Spacing(error);
}

bool BotHands::SellCard(Card* card, std::string& error) {
    ember::Node* sell = FindUiElement("GameUIMgr.sellBtn");
    if (!card || !sell || !sell->ActiveInHierarchy())
        return driver_.RunFrames(10, error);
    ++result_.moves;
    Trace("sell " + std::to_string(card->Id()));
    ember::Ref<Card> sold(card);
    const uint64_t uid = driver_.Uids().Of(card);
    // A root is taken by the strip its stack leaves free; after a miss, any card
    // is tried there too (another card may lie over its middle).
    ember::Vec3 grip = card->Position();
    if ((!card->groupCard && !card->childCardsList.empty()) || missedSales_.count(uid))
        grip.y += kRootGrip;
    if (!driver_.Drop(driver_.WorldToScreen(grip), driver_.ElementScreenCenter(*sell), error) ||
        !Spacing(error))
        return false;
    // A card under others may not be the one the press takes: after a second miss
    // it is left alone.
    if (sold)
        ++missedSales_[uid];
    else
        ++result_.sold;
    return true;
}

bool BotHands::StartGame(std::string& error) {
    return driver_.Click("LoginPanel.newGameBtn", error) && driver_.RunFrames(5, error) &&
           driver_.ClickIfShown("StackSceneMgr.startCardFactory", error);
}

bool BotHands::Housekeeping(std::string& error, bool& acted) {
    acted = true;
    if (PanelShown("EatFoodPanel") || PanelShown("NewYearPanel"))
        return driver_.RunFrames(15, error);
    // The desktop's advert plays its five seconds over everything: the player
    // waits for the reward.
    if (PanelShown("RewardAdScreen"))
        return driver_.RunFrames(15, error);
    // The platform's panels: the store and the ad-or-stones gate are closed; the
    // break offer is taken (with the host off it answers at once).
    if (PanelShown("StorePanel"))
        return driver_.Click("StorePanel.closeBtn", error) && Spacing(error);
    // The gate of a revival, a re-roll or a chest: the advert is watched (with the
    // host off it pays at once); a gate without one is closed.
    // The break offer may come up over the gate: then it is answered first.
    const bool rest = PanelShown("TimeToRestPanel");
    if (PanelShown("GameSdkPanel")) {
        ember::Node* ad = FindUiElement("GameSdkPanel.adBtn");
        const bool watch = ad && ad->ActiveInHierarchy();
        Trace(watch ? "watch the advert at the gate" : "close the gate");
        std::string covered;
        if (driver_.Click(watch ? "GameSdkPanel.adBtn" : "GameSdkPanel.closeBtn", covered))
            return Spacing(error);
        if (!rest) {
            error = covered;
            return false;
        }
    }
    if (rest) {
        Trace("take the break offer");
        return driver_.Click("TimeToRestPanel.confirmBtn", error) && driver_.RunFrames(15, error);
    }
    // A bought bag lying on the table is opened with a tap.
    if (ember::Node* bag = FindUiElement("CardFactoryLogic.bags[0]")) {
        Trace("open a bag");
        const ember::Vec2 p = driver_.ElementScreenCenter(*bag);
        return driver_.Press(p, error) && driver_.Release(error) && Spacing(error);
    }
    // A guided task done: its reward is one gold and the next task.
    if (ember::Node* reward = FindUiElement("TaskGuidePanel.getRewardBtn");
        reward && reward->ActiveInHierarchy()) {
        Trace("collect the guided task's reward");
        std::string why;
        if (driver_.Click("TaskGuidePanel.getRewardBtn", why))
            return true;
        if (!driver_.GetGame().stackSceneRoot)  // only a covered button is passed over
            return false;
    }
    if (!FollowGuidedTask(error, acted) || acted)
        return error.empty();
    ember::Node* faster = FindUiElement("GameUIMgr.oneSpeedBtn");
    if (faster && faster->ActiveInHierarchy() && GameTimerMgr::Ins && !GameTimerMgr::Ins->isPause) {
        acted = true;  // a frame has run: what the bot saw of the table is old
        return driver_.Click("GameUIMgr.oneSpeedBtn", error);
    }
    acted = false;
    return true;
}

// The guided tasks that ask for a look at the ideas are followed through the left
// panel: the idea tab opened, an idea's recipe pinned on the table, the panel shut.
// The others follow from playing.
bool BotHands::FollowGuidedTask(std::string& error, bool& acted) {
    acted = false;
    auto* guide = TaskGuidePanel::Ins;
    if (!guide || !guide->currentGuideTaskId || !CfgMgr::Instance || guideMisses_ >= kGuideTries ||
        TaskMgr::IsFinished(guide->currentGuideTaskId))
        return true;
    auto task = CfgMgr::Instance->Get<TaskCfg>(CfgType::Task, guide->currentGuideTaskId);
    if (!task ||
        (task->taskType != TaskType::OpenIdeaPanel && task->taskType != TaskType::ApplyIdeaToDesk))
        return true;
    // Only through what is shown; a button that will not take the click is given up.
    auto tap = [&](const char* name) {
        ember::Node* n = FindUiElement(name);
        if (!n || !n->ActiveInHierarchy())
            return false;
        std::string why;
        return driver_.Click(name, why) && driver_.RunFrames(3, why);
    };
    acted = true;
    ++guideMisses_;  // a few tries a game, whatever comes of them
    Trace("follow the guided task " + std::to_string(task->id));
    if (tap("GameUIMgr.leftArrowTrans") && tap("LeftInfoPanel.ideaTabBtn") &&
        task->taskType == TaskType::ApplyIdeaToDesk) {
        if (tap("LeftInfoPanel.ideas[0]"))
            tap("IdeaDetailPanel.applyBtn");
        tap("IdeaDetailPanel.closeBtn");
    }
    tap("LeftInfoPanel.closeBtn");
    return driver_.RunFrames(2, error);
}

bool BotHands::MakesOther(Card* root, int addId, int rowId) const {
    if (!StackSceneMgr::Ins)
        return false;
    RecipeIndex& index = StackSceneMgr::Ins->recipeIndex;
    RecipeIndex::Amounts all, others;
    CardLogic::GetStackCardAmountList(root, all);
    const int persons = CardLogic::GetStackCardPersonAmount(root, others) +
                        (CardTypeOfId(addId) == CardType::Person ? 1 : 0);
    if (CardTypeOfId(addId) != CardType::Person)
        CardLogic::AddACardToCardAmountList(addId, others);
    CardLogic::AddACardToCardAmountList(addId, all);
    if (auto row = index.MatchManHighMade(persons, others); row && row->id != rowId)
        return true;
    return index.MatchCombineNew(all) != nullptr || index.MatchNotManMade(all) != nullptr;
}

bool BotHands::PutDown(Card* card, std::string& error) {
    // The free place farthest from every card, of a few tried.
    ember::Vec3 best = card->Position();
    float bestGap = -1;
    for (int i = 0; i < 24; ++i) {
        const ember::Vec3 p{random_.Range(kLeft, kRight), random_.Range(kBottom, kTop), 0};
        float gap = 1e9f;
        for (const Card* c : cards_)
            if (c != card)
                gap = std::min(gap, ember::Vec3::Distance(p, c->Position()));
        if (gap > bestGap) {
            best = p;
            bestGap = gap;
        }
    }
    Trace("put " + std::to_string(card->Id()) + " down");
    ++result_.moves;
    return driver_.Drop(driver_.WorldToScreen(card->Position()), driver_.WorldToScreen(best),
                        error) &&
           Spacing(error);
}

bool BotHands::Begin(std::string& error, bool& over, bool& acted) {
    acted = true;
    if (PanelShown("GameOverPanel")) {
        // Everyone is brought back when the stones pay for it; otherwise it is over.
        if (LocalDataMgr::Ins &&
            LocalDataMgr::Ins->GetMagicStoneAmount() >= GameConst::RecoverAllCostStone) {
            Trace("revive everyone for magic stones");
            ++result_.revivals;
            return driver_.Click("GameOverPanel.recoverAllBtn", error) && Spacing(error);
        }
        over = true;
        return true;
    }
    if (!driver_.OnTable())
        return StartGame(error);
    Look();
    RecordYear();
    if (trace_ && GameDataMgr::Ins && GameDataMgr::Ins->personAmount != lastPersons_) {
        Trace("persons " + std::to_string(lastPersons_) + " -> " +
              std::to_string(GameDataMgr::Ins->personAmount));
        lastPersons_ = GameDataMgr::Ins->personAmount;
    }
    const long long frame = driver_.GetEngine().clock.FrameCount();
    if (!Housekeeping(error, acted) || acted)
        return error.empty();
    // Cards may have gone in any frame run since the look: look again.
    if (driver_.GetEngine().clock.FrameCount() != frame)
        Look();
    return true;
}

bool BotHands::BuyBag(CardBagItem* bag, std::string& error) {
    Card* box = CardLifeLogic::Ins ? CardLifeLogic::Ins->goldBoxCard.Get() : nullptr;
    if (!box || !bag || !bag->cardBagCfg)
        return driver_.RunFrames(10, error);
    Trace("buy bag " + std::to_string(bag->cardBagId));
    ++result_.bags;
    ++result_.moves;
    return driver_.Drop(driver_.WorldToScreen(box->Position()), driver_.ElementScreenCenter(*bag),
                        error) &&
           Spacing(error);
}

bool BotHands::Explore(Card* person, std::string& error, bool& acted) {
    for (Card* place : cards_)
        if (TypeOf(place) == CardType::ExplorePlace && IsLone(place) && Handy(place) &&
            OutlineRule(person).Passes(place)) {
            acted = true;
            return Move(person, place, error);
        }
    return true;
}

bool BotHands::SendAgainst(Card* person, Card* target, std::string& error) {
    ++result_.fights;
    Trace("send " + std::to_string(person->Id()) + " against " + std::to_string(target->Id()));
    // A creature on the hunt moves while the person is carried: each step of the
    // drag aims at where it is now.
    ember::Ref<Card> monster(target);
    const ember::Vec2 from = driver_.WorldToScreen(person->Position());
    if (!driver_.Press(from, error))
        return false;
    for (int i = 1; i <= kFightDragSteps; ++i) {
        const ember::Vec3 at = monster ? monster->Position() : person->Position();
        const ember::Vec2 to = driver_.WorldToScreen(at);
        if (!driver_.DragTo(from + (to - from) * (static_cast<float>(i) / kFightDragSteps), error))
            return false;
    }
    if (monster && !driver_.DragTo(driver_.WorldToScreen(monster->Position()), error))
        return false;
    ++result_.moves;
    return driver_.Release(error) && Spacing(error);
}

bool BotHands::Play(int years, std::string& error) {
    ember::Engine& engine = driver_.GetEngine();
    // A game already on the table (laid out by a script) is played on.
    if (!driver_.OnTable() && !StartGame(error))
        return false;
    YearWatch watch(engine.clock.FrameCount());
    bool over = false;
    while (!over && YearWatch::Year() <= years) {  // the last year played to its end
        if (!Step(error, over))
            return false;
        watch.Look(engine.clock.FrameCount());
        if (watch.Stuck(engine.clock.FrameCount())) {
            result_.end = "stuck in year " + std::to_string(YearWatch::Year());
            return true;
        }
    }
    Look();
    RecordYear();
    if (over) {
        const bool meal = GameTimerMgr::Ins && !GameTimerMgr::Ins->countGameTimeCor;
        result_.end =
            std::string(meal ? "starved at the meal of year " : "lost everyone in year ") +
            std::to_string(YearWatch::Year());
    } else {
        result_.end = "alive after " + std::to_string(years) + " years";
    }
    return true;
}

std::string BotHands::ResultJson(uint64_t seed) const {
    // Written by hand: the texts are the bot's own, with nothing to escape.
    std::string j = "{\"seed\":" + std::to_string(seed) + ",\"player\":\"" + Name() +
                    "\",\"reached\":" + std::to_string(result_.reached) + ",\"end\":\"" +
                    result_.end + "\",\"years\":{";
    bool first = true;
    for (const auto& [y, row] : result_.years) {
        if (y % 5 != 0 && y != result_.reached)
            continue;
        j += std::string(first ? "" : ",") + "\"" + std::to_string(y) +
             "\":{\"persons\":" + std::to_string(row.persons) +
             ",\"food\":" + std::to_string(row.food) + ",\"gold\":" + std::to_string(row.gold) +
             ",\"cards\":" + std::to_string(row.cards) + "}";
        first = false;
    }
    j += "},\"seen\":[";
    first = true;
    for (const auto& [id, year] : result_.seen) {
        j += (first ? "" : ",") + std::to_string(id);
        first = false;
    }
    // A card id -> year table as a JSON object.
    auto years = [&j](const char* name, const std::map<int, int>& byId) {
        j += std::string(",\"") + name + "\":{";
        bool firstId = true;
        for (const auto& [id, year] : byId) {
            j += std::string(firstId ? "" : ",") + "\"" + std::to_string(id) +
                 "\":" + std::to_string(year);
            firstId = false;
        }
        j += "}";
    };
    j += "]";
    years("firstSeen", result_.seen);
    years("made", result_.made);
    j += ",\"moves\":" + std::to_string(result_.moves) +
         ",\"fights\":" + std::to_string(result_.fights) +
         ",\"bags\":" + std::to_string(result_.bags) + ",\"sold\":" + std::to_string(result_.sold) +
         ",\"revivals\":" + std::to_string(result_.revivals) + "}";
    return j;
}

}  // namespace emberdeck
