// The greedy player (see GreedyBot.h). It names only the cards every player meets
// in the first minutes (soil, grapes, the house); the rest it reads from the tables.
#include "app/GreedyBot.h"

#include <algorithm>
#include <vector>

#include "app/ScriptDriver.h"
#include "app/UiNames.h"
#include "game/config/CardBagCfg.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/config/ManHighMadeCfg.h"
#include "game/config/ManLowMadeCfg.h"
#include "game/core/CardType.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardTypeOf.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/table/OutlineRule.h"
#include "game/view/economy/GameUIMgr.h"

namespace emberdeck {

namespace {

namespace Ids = BotIds;

// A creature gets this many people sent against it, whatever it is.
constexpr int kFighters = 2;
// Two people to a house.
constexpr int kPersonsPerHouse = 2;

}  // namespace

GreedyBot::GreedyBot(ScriptDriver& driver, uint64_t seed) : BotHands(driver, seed) {}

int GreedyBot::Persons() const {
    int n = 0;
    for (const Card* c : cards_)
        n += IsPerson(c) || c->Id() == Ids::Baby ? 1 : 0;
    return n;
}

bool GreedyBot::TryFight(std::string& error, bool& acted) {
    for (Card* m : cards_) {
        if (TypeOf(m) != CardType::Monster || m->groupCard || !Landed(m) ||
            static_cast<int>(m->enemyList.size()) >= kFighters)
            continue;
        // A free person, else one taken from its work.
        Card* person = FreePerson();
        for (Card* c : cards_)
            if (!person && IsPerson(c) && Handy(c) && c->groupCard && Top(c->groupCard.Get()) == c)
                person = c;
        if (!person)
            return true;
        acted = true;
        return SendAgainst(person, m, error);
    }
    return true;
}

// A stack left idle with a person in it (a fighter that fell onto another, a recipe
// whose last card went elsewhere): its top card steps off.
bool GreedyBot::TryUnstick(std::string& error, bool& acted) {
    for (Card* root : cards_) {
        if (root->groupCard || root->childCardsList.empty() ||
            root->doingAction != CardAction::Idle || !Handy(root) || IsIdlePile(root))
            continue;
        bool person = IsPerson(root);
        for (const auto& ch : root->childCardsList)
            person = person || (ch && IsPerson(ch.Get()));
        Card* top = Top(root);
        if (person && top != root && Handy(top)) {
            acted = true;
            return PutDown(top, error);
        }
    }
    // People that fell onto one another are an idle pile of persons.
    for (Card* root : cards_)
        if (!root->groupCard && IsPerson(root) && !root->childCardsList.empty() &&
            IsIdlePile(root) && Handy(Top(root))) {
            acted = true;
            return PutDown(Top(root), error);
        }
    return true;
}

bool GreedyBot::TryFeed(std::string& error, bool& acted) {
    const int need = GameDataMgr::Ins ? GameDataMgr::Ins->needFoodAmount : 0;
    if (TableFood() >= need)
        return true;
    Card* person = FreePerson();
    if (!person)
        return true;
    OutlineRule rule(person);
    for (Card* pile : cards_)
        if (!pile->groupCard && IsIdlePile(pile) && Handy(pile) && FoodPile(pile->Id()) &&
            rule.Passes(pile)) {
            acted = true;
            return Move(person, pile, error);
        }
    for (Card* a : cards_)
        if (TypeOf(a) == CardType::Animal && IsLone(a) && Handy(a) && rule.Passes(a)) {
            acted = true;
            return Move(person, a, error);
        }
    return true;
}

bool GreedyBot::TryPlant(std::string& error, bool& acted) {
    const int need = GameDataMgr::Ins ? GameDataMgr::Ins->needFoodAmount : 0;
    if (TableFood() - FoodOf(Ids::Grapes) < need)
        return true;
    for (Card* soil : cards_) {
        if (soil->Id() != Ids::Soil || !IsFree(soil))
            continue;
        Card* seed = Take(Ids::Grapes);
        if (seed && OutlineRule(seed).Passes(soil)) {
            acted = true;
            return Move(seed, soil, error);
        }
        return true;
    }
    return true;
}

bool GreedyBot::TryPair(std::string& error, bool& acted) {
    for (Card* house : cards_) {
        if (house->Id() != Ids::House || !IsFree(house))
            continue;
        Card* first = FreePerson();
        if (!first)
            return true;
        Card* second = nullptr;
        for (Card* c : cards_)
            if (c != first && IsPerson(c) && IsFree(c))
                second = c;
        if (!second || !OutlineRule(first).Passes(house))
            return true;
        acted = true;
        ember::Ref<Card> other(second);
        if (!Move(first, house, error))
            return false;
        return !other || !IsFree(other.Get()) || Move(other.Get(), house, error);
    }
    return true;
}

bool GreedyBot::MakeOnPerson(const ManHighMadeCfg& row, std::string& error, bool& acted) {
    for (const CardAmount& b : row.BorrowList)
        if (Available(b.cardId) < b.amount)
            return true;
    Card* person = FreePerson();
    if (!person)
        return true;
    std::map<int, int> left;
    for (const CardAmount& b : row.BorrowList)
        left[b.cardId] = b.amount;
    ember::Ref<Card> maker(person);
    acted = true;
    // One card after another, each time one that does not finish another recipe.
    while (maker) {
        Card* next = nullptr;
        for (auto& [id, n] : left)
            if (n > 0 && !next && !MakesOther(maker.Get(), id, row.id))
                next = Take(id, maker.Get());
        if (!next) {
            std::string t = "stop making " + std::to_string(row.id) + ";";
            for (auto& [id, n] : left)
                t += " " + std::to_string(id) + ":" + std::to_string(n) + "/" +
                     std::to_string(Available(id)) +
                     (MakesOther(maker.Get(), id, row.id) ? "x" : "");
            Trace(t);
            break;
        }
        --left[next->Id()];
        if (!Move(next, maker.Get(), error))
            return false;
        Look();
    }
    return true;
}

bool GreedyBot::TryBuild(std::string& error, bool& acted) {
    if (!CfgMgr::Instance || !FreePerson())
        return true;
    // The buildings there are none of (houses: one for every two people), then what
    // their recipes lack, as far as the table holds it.
    std::vector<int> wanted;
    const int houses = std::max(1, (Persons() + kPersonsPerHouse - 1) / kPersonsPerHouse);
    if (CountOf(Ids::House) < houses)
        wanted.push_back(Ids::House);
    for (const auto& [id, cfg] : CfgMgr::Instance->cardCfgDic)
        if (cfg->cardType == CardType::Buildings && id != Ids::House && CountOf(id) == 0)
            wanted.push_back(id);
    for (size_t i = 0; i < wanted.size() && i < 32; ++i)
        for (const auto& [rid, row] : CfgMgr::Instance->manHighMadeCfgDic) {
            if (row->NeedPerson != 1 || row->OutAmount == 999 || row->OutCardPool.size() != 1 ||
                row->OutCardPool[0].cardId != wanted[i])
                continue;
            bool ready = true;
            for (const CardAmount& b : row->BorrowList)
                if (Available(b.cardId) < b.amount) {
                    ready = false;
                    if (std::find(wanted.begin(), wanted.end(), b.cardId) == wanted.end())
                        wanted.push_back(b.cardId);
                }
            if (ready)
                return MakeOnPerson(*row, error, acted);
        }
    return true;
}

bool GreedyBot::TryGather(std::string& error, bool& acted) {
    Card* person = FreePerson();
    if (!person)
        return true;
    // Any pile, picked at random: the plain player has no plan for what it needs.
    OutlineRule rule(person);
    std::vector<Card*> piles;
    for (Card* pile : cards_)
        if (!pile->groupCard && IsIdlePile(pile) && Handy(pile) && IsPile(pile->Id()) &&
            rule.Passes(pile))
            piles.push_back(pile);
    if (piles.empty())
        return true;
    acted = true;
    return Move(person, piles[random_.Range(0, static_cast<int>(piles.size()))], error);
}

bool GreedyBot::TryExplore(std::string& error, bool& acted) {
    // One explorer at a time: an explorer stays out for good.
    for (const Card* c : cards_)
        if (TypeOf(c) == CardType::ExplorePlace && !c->childCardsList.empty())
            return true;
    Card* person = FreePerson();
    if (!person || PersonsOn(cards_) < 3)
        return true;
    return Explore(person, error, acted);
}

bool GreedyBot::TryBuyBag(std::string& error, bool& acted) {
    Card* box = CardLifeLogic::Ins ? CardLifeLogic::Ins->goldBoxCard.Get() : nullptr;
    GameUIMgr* hud = GameUIMgr::Ins;
    if (!box || !IsLone(box) || !Handy(box) || !hud)
        return true;
    CardBagItem* best = nullptr;
    for (CardBagItem* b : hud->cardBagItems)
        if (b && b->isOpened && b->cardBagCfg && b->ActiveInHierarchy() &&
            box->goldAmount >= b->cardBagCfg->NeedGold &&
            (!best || b->cardBagCfg->NeedGold > best->cardBagCfg->NeedGold))
            best = b;
    if (!best)
        return true;
    acted = true;
    return BuyBag(best, error);
}

bool GreedyBot::SellForRoom(std::string& error, bool& acted) {
    // A card that comes off alone: lone and idle, or the top of an idle pile.
    auto Loose = [this](Card* c) {
        Card* root = c->groupCard ? c->groupCard.Get() : c;
        auto m = missedSales_.find(driver_.Uids().Of(c));
        return c->doingAction == CardAction::Idle && (m == missedSales_.end() || m->second < 2) &&
               (IsLone(c) || (root && IsIdlePile(root) && Top(root) == c));
    };
    // The cheapest card that is neither a person nor a building, lying free; food
    // only when there is plenty of it. Never a warding circle: the notice itself says
    // it is what makes room.
    const int need = GameDataMgr::Ins ? GameDataMgr::Ins->needFoodAmount : 0;
    const bool foodToSpare = TableFood() > 2 * need;
    Card* pick = nullptr;
    Card* worked = nullptr;  // the top of a working stack, when nothing lies free
    for (Card* c : cards_) {
        if (!Handy(c) || c->cfg->SellGold < 0 || IsPerson(c) || c->Id() == Ids::Baby ||
            IsWard(c->Id()) || TypeOf(c) == CardType::Buildings ||
            (TypeOf(c) == CardType::Food && !foodToSpare))
            continue;
        if (auto m = missedSales_.find(driver_.Uids().Of(c));
            m != missedSales_.end() && m->second >= 2)
            continue;
        Card* root = c->groupCard ? c->groupCard.Get() : c;
        const bool free = Loose(c);
        if (free && (!pick || c->cfg->SellGold < pick->cfg->SellGold))
            pick = c;
        if (!free && root && root != c && Top(root) == c)
            worked = c;
    }
    // Everything is at work: a person steps off, so that what it worked on may go.
    if (!pick && !worked)
        for (Card* c : cards_) {
            Card* root = c->groupCard ? c->groupCard.Get() : nullptr;
            if (IsPerson(c) && Handy(c) && root && Top(root) == c && !IsPerson(root)) {
                acted = true;
                return PutDown(c, error);
            }
        }
    if (!pick)
        pick = worked;
    if (!pick) {
        // Nothing but food left to sell: it goes too, the cheapest first.
        for (Card* c : cards_)
            if (Handy(c) && TypeOf(c) == CardType::Food && Loose(c) &&
                (!pick || c->cfg->SellGold < pick->cfg->SellGold))
                pick = c;
    }
    if (!pick) {
        // What is left lies in mixed stacks, or would not come off at the press: the
        // top of a stack is laid apart, where it can be taken alone.
        for (Card* root : cards_)
            if (!root->groupCard && !root->childCardsList.empty() && Handy(Top(root)) &&
                !IsPerson(Top(root))) {
                acted = true;
                missedSales_.clear();
                return PutDown(Top(root), error);
            }
        // Then a building, the cheapest first: the table must come under its limit.
        for (Card* c : cards_)
            if (Handy(c) && c->cfg->SellGold >= 0 && !IsPerson(c) && c->Id() != Ids::Baby &&
                !IsWard(c->Id()) && Loose(c) && (!pick || c->cfg->SellGold < pick->cfg->SellGold))
                pick = c;
    }
    // What would not come off at the press lies under other cards: a free person
    // moves aside to uncover it, and every card is tried again.
    if (!pick && !missedSales_.empty())
        if (Card* person = FreePerson()) {
            acted = true;
            missedSales_.clear();
            return PutDown(person, error);
        }
    if (!pick) {
        std::string t = "nothing to sell;";
        for (const Card* c : cards_)
            t += " " + std::to_string(c->Id()) + (Handy(c) ? "" : "!") +
                 (c->doingAction != CardAction::Idle ? "*" : "") + (c->groupCard ? "^" : "");
        Trace(t);
        return true;
    }
    acted = true;
    return SellCard(pick, error);
}

bool GreedyBot::Step(std::string& error, bool& over) {
    bool acted = false;
    if (!Begin(error, over, acted) || acted)
        return error.empty();
    if (PanelShown("SellMoreCardPanel"))
        return SellForRoom(error, acted) && (acted || driver_.RunFrames(10, error));
    using Try = bool (GreedyBot::*)(std::string&, bool&);
    for (Try t : {&GreedyBot::TryFight, &GreedyBot::TryUnstick, &GreedyBot::TryFeed,
                  &GreedyBot::TryPlant, &GreedyBot::TryPair, &GreedyBot::TryBuild,
                  &GreedyBot::TryGather, &GreedyBot::TryExplore, &GreedyBot::TryBuyBag}) {
        if (!(this->*t)(error, acted))
            return false;
        if (acted)
            return true;
    }
    return driver_.RunFrames(30, error);
}

}  // namespace emberdeck
