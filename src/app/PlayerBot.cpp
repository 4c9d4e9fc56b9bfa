// The player bot (see PlayerBot.h). It reads the recipe tables to know what the
// cards make, and moves cards only through the driver's pointer, as a player does.
#include "app/PlayerBot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/GreedyBot.h"

#include "app/ScriptDriver.h"
#include "app/TableInvariants.h"
#include "app/UiNames.h"
#include "app/YearWatch.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/Game.h"
#include "game/config/AutoMadeCfg.h"
#include "game/config/CardBagCfg.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/config/CombineDestroyNewCfg.h"
#include "game/config/CombineNewCfg.h"
#include "game/config/ManHighMadeCfg.h"
#include "game/config/ManLowMadeCfg.h"
#include "game/config/NotManMadeCfg.h"
#include "game/config/TaskCfg.h"
#include "game/core/CardType.h"
#include "game/core/GameConst.h"
#include "game/core/SpecialCardId.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/GameTimerMgr.h"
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
#include "game/view/economy/GameUIMgr.h"
#include "game/view/progress/TaskGuidePanel.h"

namespace emberdeck {

namespace {

namespace Ids = BotIds;

// Seconds a planted grape needs before its vine can be harvested, with the harvest.
constexpr float kPlantSeconds = 130;
// What a planted grape brings.
constexpr int kGrapesPerVine = 3;
// Vines left lying per person before the bot plants more.
constexpr int kVinesPerPerson = 2;
constexpr float kHarvestSeconds = 30;
// No bag is bought this close to the year's end: its cards would crowd the meal.
constexpr float kNoBagSeconds = 30;
// How many persons the bot sends against a creature: at least this many, and one
// more for every so many of its hit points.
constexpr int kFightersAtLeast = 2;
constexpr int kBloodPerFighter = 10;
// How often, in frames, the trace shows the table while the bot waits.
constexpr long long kTraceEvery = 900;
// How far past the card limit a bought bag may take the table.
constexpr int kBagOverLimit = 6;
// Gold kept back from the pedlar: what buys the dearest bags.
constexpr int kPedlarSpare = 20;
// Wheat a settlement with a mill keeps: two to grind, one to sow.
constexpr int kWheatKept = 3;
// What a bag must bring of the missing materials, for each place it takes, to be
// bought for them: one wanted card in four places.
constexpr double kBagSupplyWorth = 0.25;
// Gold from which the bot buys the bag that brings most of what its buildings lack.
constexpr int kRichGold = 60;
// Gold from which it buys the dearest bag that brings enough of them.
constexpr int kSpendGold = 90;
// How much a bag already bought counts against buying it again, in gold.
constexpr double kBagVariety = 1.5;
// The places of the table that are kept for soils, food, houses and the purse:
// no child is raised when the people would take more.
constexpr int kRoomForFood = 12;
// The least of the year left when a child is begun.
constexpr float kBabySeconds = 100;
// Buildings beyond the first needs that are gathered for at once.
constexpr int kBuildingsAtOnce = 2;
// The order of those buildings: mill, animal pen, kiln, sawpit, market, forge.
constexpr int kBuildOrder[] = {Ids::Mill, Ids::Pen, 3005, 3001, 3012, 3004};
// What a part of the next of the other buildings is worth keeping at a sale: more than
// a pile, less than food the meal needs.
constexpr double kProjectKeep = 45;
// How much more a bag's draw counts when it brings what the bread chain or the pen
// stands still for (wheat for an idle mill, the pen's twine), against any other
// missing material.
constexpr double kChainWeight = 4;
// Animals of one kind the pen breeds up to: a hen lays, a hare is hunted, and more of
// them would only crowd the table.
constexpr int kAnimalsKept = 4;
// What the mill grinds and the pen is made of is kept at a sale before the parts of
// other buildings, but not before the food the meal needs.
constexpr double kChainKeep = 50;
// The parts of the mill and of its hearth are kept at a sale before the piles that feed
// the settlement, while the food on the table covers the coming meal.
constexpr double kBreadKeep = 65;
// Soils a settlement keeps (and one more for every six food it needs); more are
// sold when room is short.
constexpr int kSoilsKept = 4;

}  // namespace

PlayerBot::PlayerBot(ScriptDriver& driver, uint64_t seed) : BotHands(driver, seed) {}

void PlayerBot::Look() {
    BotHands::Look();
    needs_.clear();
    // The materials of the buildings still wanted, and of those materials.
    if (!CfgMgr::Instance)
        return;
    std::vector<std::pair<int, int>> open;
    for (const auto& [id, cfg] : CfgMgr::Instance->cardCfgDic)
        if (const int missing = WantOf(id) - CountOf(id); missing > 0)
            open.emplace_back(id, missing);
    for (size_t i = 0; i < open.size() && i < 64; ++i) {
        const auto [goal, count] = open[i];
        for (const auto& [rid, row] : CfgMgr::Instance->manHighMadeCfgDic) {
            if (row->OutAmount == 999 || row->OutCardPool.size() != 1 ||
                row->OutCardPool[0].cardId != goal)
                continue;
            for (const CardAmount& b : row->BorrowList) {
                needs_[b.cardId] += b.amount * count;
                open.emplace_back(b.cardId, b.amount * count);
            }
            break;
        }
    }
    // A mill standing or wanted keeps wheat back: two to grind and one to sow.
    if (CountOf(Ids::Mill) > 0 || WantOf(Ids::Mill) > 0)
        needs_[Ids::Wheat] = std::max(needs_[Ids::Wheat], kWheatKept);
    // What the makers on the table (or wanted) turn into something of use is wanted too, down the
    // chain (wheat for the mill's flour, flour for the hearth's bread), with a seed
    // kept for the next sowing.
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& [id, row] : CfgMgr::Instance->notManMadeCfgDic) {
            if (row->Maker == Ids::Soil || row->Maker == Ids::House ||
                (CountOf(row->Maker) == 0 && WantOf(row->Maker) == 0) || row->OutAmount >= 999 ||
                !WorthMaking(row->OutCard))
                continue;
            for (const CardAmount& m : row->MatList)
                if (FoodOf(m.cardId) == 0 && CardTypeOfId(m.cardId) != CardType::Animal)
                    needs_[m.cardId] = std::max(needs_[m.cardId], m.amount + (pass == 0 ? 0 : 1));
        }
}

int PlayerBot::ProjectedFood() const {
    int food = 0;
    for (const Card* c : cards_)
        if (TypeOf(c) == CardType::Food)
            food += c->provideFood;
    if (!CfgMgr::Instance)
        return food;
    // Piles still to be harvested this year, and grapes growing in soil.
    const bool time = YearLeft() > 40;
    for (const Card* c : cards_) {
        // A grape growing in soil is a vine of grapes soon.
        if (c->Id() == Ids::Soil && c->doingAction != CardAction::Idle && time)
            for (const auto& [id, row] : CfgMgr::Instance->notManMadeCfgDic)
                if (row->Maker == Ids::Soil && row->OutAmount < 999 && row->MatList.size() == 1 &&
                    row->MatList[0].cardId == Ids::Grapes) {
                    food += row->OutAmount * kGrapesPerVine * FoodOf(Ids::Grapes);
                    break;
                }
        if (TypeOf(c) != CardType::BaseRes || !time)
            continue;
        for (const auto& [id, low] : CfgMgr::Instance->manLowMadeCfgDic)
            if (low->Borrow == c->Id()) {
                food += static_cast<int>(low->OutAmount * Expected(low->OutCardPool, FoodOf));
                break;
            }
    }
    return food;
}

int PlayerBot::FoodPerYear() const {
    // What the soils (a grape in, a vine of three out, as often as a year allows)
    // and the animals that make food bring in a year, by the tables.
    if (!CfgMgr::Instance)
        return 0;
    const float year = GameTimerMgr::Ins ? GameTimerMgr::Ins->OneYearSeconds : 180;
    double food = 0;
    for (const Card* c : cards_) {
        for (const auto& [id, row] : CfgMgr::Instance->notManMadeCfgDic)
            if (row->Maker == c->Id() && c->Id() == Ids::Soil && row->WaitTime > 0 &&
                row->MatList.size() == 1 && row->MatList[0].cardId == Ids::Grapes) {
                food += year / (row->WaitTime + kHarvestSeconds * row->OutAmount) *
                        (row->OutAmount * kGrapesPerVine - 1) * FoodOf(Ids::Grapes);
                break;
            }
        for (const auto& [id, row] : CfgMgr::Instance->autoMadeCfgDic)
            if (row->Maker == c->Id() && row->SpaceTime > 0) {
                food += year / row->SpaceTime * FoodOf(row->Out);
                break;
            }
    }
    return static_cast<int>(food);
}

int PlayerBot::NeedNextYear() const {
    // Babies grow into settlers who eat twice as much.
    int need = 0;
    for (const Card* c : cards_)
        if (c->cfg && c->cfg->CostFood > 0)
            need += c->Id() == Ids::Baby ? 2 : c->cfg->CostFood;
    return need;
}

bool PlayerBot::FoodIsSafe(int margin) const {
    const int need = GameDataMgr::Ins ? GameDataMgr::Ins->needFoodAmount : 0;
    return ProjectedFood() >= need + margin;
}

// How many of a card the settlement wants to have: buildings it lacks and the
// materials those need.
int PlayerBot::WantOf(int cardId) const {
    int persons = 0;
    for (const Card* c : cards_)
        persons += IsPerson(c) || c->Id() == Ids::Baby ? 1 : 0;
    const int limit = GameDataMgr::Ins ? GameDataMgr::Ins->cardAmountLimit : 20;
    const int cards = static_cast<int>(cards_.size());
    switch (cardId) {
        case Ids::Hearth:
            // Only once there is something to cook on it (a mill's flour too).
            return CountOf(Ids::RawMeat) + CountOf(Ids::Fish) + CountOf(Ids::Flour) +
                               CountOf(Ids::Mill) >
                           0
                       ? 1
                       : 0;
        case Ids::House:
            return std::clamp((persons + 1) / 2, 1, 4);
        case Ids::Shrine:
            return persons >= 3 ? 1 : 0;  // the fallen come back there
        case Ids::Bow:
            // A bow makes a settler a hunter, who fights better: one at a time while
            // untrained settlers are left.
            // It waits while a pen wants the twine: the pen feeds more than a bow hunts.
            return persons >= 3 && CountOf(Ids::Settler) > 1 && !PenWantsTwine() ? 1 : 0;
        case Ids::Ward:
        case Ids::GreatWard:
            return cards >= limit - 4 ? CountOf(cardId) + 1 : CountOf(cardId);
        default:
            break;
    }
    const CardType t = CardTypeOfId(cardId);
    // The first of them (the mill: bread keeps a small settlement fed on few cards) is
    // wanted from two persons, the rest from three.
    const std::vector<int>& order = BuildOrder();
    if (t != CardType::Buildings || persons < 2 ||
        (persons < 3 && (order.empty() || cardId != order.front())))
        return 0;
    // The other buildings a few at a time, in the order a settlement gets most from
    // them, so that what is gathered goes into them rather than into a bit of each.
    int ahead = 0;
    for (int id : BuildOrder()) {
        if (id == cardId)
            return ahead < kBuildingsAtOnce ? 1 : 0;
        ahead += CountOf(id) == 0 ? 1 : 0;
    }
    return 0;
}

// The buildings beyond the first needs that a person can put up, in the order the
// bot goes for them: the mill, the pen, the kiln, the sawpit, the market and the forge,
// then any other by its id.
const std::vector<int>& PlayerBot::BuildOrder() const {
    if (!buildOrder_.empty() || !CfgMgr::Instance)
        return buildOrder_;
    std::vector<int> all;
    for (const auto& [rid, row] : CfgMgr::Instance->manHighMadeCfgDic)
        if (row->NeedPerson == 1 && row->OutAmount != 999 && row->OutCardPool.size() == 1 &&
            CardTypeOfId(row->OutCardPool[0].cardId) == CardType::Buildings)
            all.push_back(row->OutCardPool[0].cardId);
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    for (int id : kBuildOrder)
        if (std::find(all.begin(), all.end(), id) != all.end())
            buildOrder_.push_back(id);
    for (int id : all)
        if (std::find(buildOrder_.begin(), buildOrder_.end(), id) == buildOrder_.end() &&
            id != Ids::House && id != Ids::Hearth && id != Ids::Shrine && id != Ids::Ward &&
            id != Ids::GreatWard)
            buildOrder_.push_back(id);
    return buildOrder_;
}

// ---- the moves, in the order of what matters most ----

bool PlayerBot::TryRevive(std::string& error, bool& acted) {
    Card* shrine = nullptr;
    for (Card* c : cards_)
        if (c->Id() == Ids::Shrine && !c->groupCard && c->doingAction == CardAction::Idle)
            shrine = c;
    Card* fallen = shrine ? Take(SpecialCardId::DiePerson) : nullptr;
    if (!fallen || !OutlineRule(fallen).Passes(shrine))
        return true;
    acted = true;
    return Move(fallen, shrine, error);
}

bool PlayerBot::TryFight(std::string& error, bool& acted) {
    // Enough hands against each creature: its hit points in tens, at least two; a
    // person dropped on a creature joins the row fighting it. The hardest creature
    // that still lacks hands first.
    Card* target = nullptr;
    for (Card* m : cards_) {
        if (TypeOf(m) != CardType::Monster || m->groupCard || !Landed(m))
            continue;
        const int want = std::max(kFightersAtLeast, m->blood / kBloodPerFighter + 1);
        if (static_cast<int>(m->enemyList.size()) >= want)
            continue;
        if (!target || m->blood > target->blood)
            target = m;
    }
    if (!target)
        return true;
    // A free person, else one taken from its work (the top of a working stack).
    Card* best = nullptr;
    for (Card* c : cards_) {
        if (!IsPerson(c) || !Handy(c))
            continue;
        Card* root = c->groupCard ? c->groupCard.Get() : c;
        const bool free = IsIdleLone(c);
        const bool atWork = root && root != c && Top(root) == c;
        if (!free && !atWork)
            continue;
        // The free go first, then the strongest.
        const int score = (free ? 1000 : 0) + c->blood;
        const int bestScore = best ? (IsIdleLone(best) ? 1000 : 0) + best->blood : -1;
        if (score > bestScore)
            best = c;
    }
    if (!best)
        return true;
    acted = true;
    return SendAgainst(best, target, error);
}

// A stack the bot began (a house with one person, a person with part of what a
// recipe needs) gets its next card.
bool PlayerBot::TryFinishStacks(std::string& error, bool& acted) {
    if (!CfgMgr::Instance)
        return true;
    for (Card* root : cards_) {
        if (root->groupCard || root->childCardsList.empty() ||
            root->doingAction != CardAction::Idle || !Handy(root))
            continue;
        // Persons that fell onto one another (a fighter dropped short of a running
        // creature) are no pile of material: the top one steps off and back to work.
        if (IsPerson(root) && IsIdlePile(root)) {
            Card* top = Top(root);
            if (top != root && Handy(top)) {
                acted = true;
                return PutDown(top, error);
            }
            continue;
        }
        if (IsIdlePile(root))
            continue;
        // What the stack holds, and the person recipe it is a part of.
        std::map<int, int> have;
        int persons = IsPerson(root) ? 1 : 0;
        if (!persons)
            ++have[root->Id()];
        for (const auto& ch : root->childCardsList)
            if (ch) {
                if (IsPerson(ch.Get()))
                    ++persons;
                else
                    ++have[ch->Id()];
            }
        // The bot builds on a person or in a house; a person that fell onto
        // anything else is not building there.
        bool partOfRecipe = false;
        const bool buildsHere = IsPerson(root) || root->Id() == Ids::House;
        // The buildings first: a person with a wood on it, begun for a pen, is part of
        // a plank too, and the plank must not take the pen's wood.
        std::vector<const ManHighMadeCfg*> rows;
        for (const auto& [id, row] : CfgMgr::Instance->manHighMadeCfgDic)
            rows.push_back(row.get());
        std::stable_partition(rows.begin(), rows.end(), [](const ManHighMadeCfg* r) {
            return r->OutCardPool.size() == 1 &&
                   CardTypeOfId(r->OutCardPool[0].cardId) == CardType::Buildings;
        });
        for (const ManHighMadeCfg* row : rows) {
            if (row->OutAmount == 999 || persons > row->NeedPerson)
                continue;
            std::map<int, int> need;
            for (const CardAmount& b : row->BorrowList)
                need[b.cardId] = b.amount;
            bool part = true;
            for (const auto& [cid, n] : have)
                part = part && need.count(cid) && need[cid] >= n;
            if (!part || !buildsHere)
                continue;
            // Only on to what is wanted: a house's stones must not end as a hearth.
            if (row->OutCardPool.size() == 1) {
                const int out = row->OutCardPool[0].cardId;
                const bool wanted = out == Ids::Baby || CountOf(out) < WantOf(out) ||
                                    (needs_.count(out) && Available(out) < needs_.at(out));
                if (!wanted)
                    continue;
            }
            partOfRecipe = true;
            Card* next = nullptr;
            if (persons < row->NeedPerson)
                next = FreePerson();
            // (Looked up without adding to what the stack holds: the next row's check
            // reads it.)
            for (const auto& [cid, n] : need)
                if (const auto h = have.find(cid); !next && (h == have.end() ? 0 : h->second) < n &&
                                                   !MakesOther(root, cid, row->id))
                    next = Take(cid, root);
            if (next && OutlineRule(next).Passes(root)) {
                acted = true;
                return Move(next, root, error);
            }
            // A card that one at a time would make something else on the way (the pen's
            // second wood, a plank) goes on as a pile of several.
            if (!next)
                for (const auto& [cid, n] : need) {
                    const auto h = have.find(cid);
                    const int lack = n - (h == have.end() ? 0 : h->second);
                    if (lack >= 2 && MakesOther(root, cid, row->id)) {
                        if (!AddPile(root, cid, lack, row->id, error, acted) || acted)
                            return error.empty();
                        break;
                    }
                }
        }
        // A stack on its way to a recipe waits for what it lacks.
        if (partOfRecipe)
            continue;
        // A person caught in an idle stack of other cards steps out of it.
        if (!IsPerson(root))
            for (const auto& ch : root->childCardsList)
                if (Card* p = ch.Get(); p && IsPerson(p) && Handy(p)) {
                    acted = true;
                    return PutDown(p, error);
                }
        // A person holding what no recipe can be finished with puts it down; a
        // person that landed on another steps off.
        if (IsPerson(root)) {
            Card* top = Top(root);
            if (top != root && Handy(top)) {
                acted = true;
                return PutDown(top, error);
            }
        }
    }
    return true;
}

// Puts a pile of at most `most` cards of one kind on a stack at once, where adding them
// one by one would set another recipe going; with no such pile, two lone cards of the
// kind are laid on one another to make one. Says false only on a driver error.
bool PlayerBot::AddPile(Card* root, int cardId, int most, int rowId, std::string& error,
                        bool& acted) {
    if (!StackSceneMgr::Ins)
        return true;
    RecipeIndex& index = StackSceneMgr::Ins->recipeIndex;
    Card* lone = nullptr;
    Card* other = nullptr;
    for (Card* c : cards_) {
        if (c->Id() != cardId || c == root || !Handy(c))
            continue;
        if (IsIdleLone(c)) {
            if (!lone)
                lone = c;
            else if (!other)
                other = c;
            continue;
        }
        if (c->groupCard || !IsIdlePile(c) || c->childCardsList.size() + 1 > size_t(most))
            continue;
        RecipeIndex::Amounts all, others;
        CardLogic::GetStackCardAmountList(root, all);
        const int persons = CardLogic::GetStackCardPersonAmount(root, others);
        for (size_t i = 0; i <= c->childCardsList.size(); ++i) {
            CardLogic::AddACardToCardAmountList(cardId, all);
            CardLogic::AddACardToCardAmountList(cardId, others);
        }
        const auto row = index.MatchManHighMade(persons, others);
        if ((row && row->id != rowId) || index.MatchCombineNew(all) || index.MatchNotManMade(all))
            continue;
        if (OutlineRule(c).Passes(root)) {
            acted = true;
            return Move(c, root, error);
        }
    }
    if (lone && other && OutlineRule(other).Passes(lone)) {
        acted = true;
        return Move(other, lone, error);
    }
    return true;
}

// Whether a maker's recipe is worth beginning: what it makes is food or an animal,
// goes into food (flour into bread), or is still wanted for a building.
bool PlayerBot::WorthMaking(int outId) const {
    // Food, and young animals: a pen's pair breeds what feeds the settlement later.
    if (FoodOf(outId) > 0)
        return true;
    // Young animals until a few of the kind stand about: more would crowd the table.
    if (CardTypeOfId(outId) == CardType::Animal)
        return CountOf(outId) < kAnimalsKept;
    if (auto n = needs_.find(outId); n != needs_.end() && Available(outId) < n->second)
        return true;
    for (const auto& [id, row] : CfgMgr::Instance->notManMadeCfgDic)
        for (const CardAmount& m : row->MatList)
            if (m.cardId == outId && FoodOf(row->OutCard) > 0 &&
                (CountOf(row->Maker) > 0 || (row->Maker == Ids::Hearth && WantOf(Ids::Hearth) > 0)))
                return true;
    return false;
}

// A free material onto a maker that turns it into something: one card at a time, a
// recipe of several begun only when the table holds all of it, and only when what
// it makes is of use. A maker already holding part of a recipe gets the next card.
bool PlayerBot::TryCook(std::string& error, bool& acted) {
    if (!CfgMgr::Instance)
        return true;
    for (Card* maker : cards_) {
        // Soil is the planting's business; a house raises children by itself.
        if (maker->groupCard || maker->doingAction != CardAction::Idle || !Handy(maker) ||
            maker->Id() == Ids::Soil || maker->Id() == Ids::House || IsPerson(maker))
            continue;
        std::map<int, int> have;
        bool clean = true;
        for (const auto& ch : maker->childCardsList) {
            clean = clean && ch && !IsPerson(ch.Get());
            if (ch)
                ++have[ch->Id()];
        }
        if (!clean)
            continue;
        for (const auto& [id, row] : CfgMgr::Instance->notManMadeCfgDic) {
            if (row->Maker != maker->Id() || row->OutAmount >= 999 || row->MatList.empty())
                continue;
            std::map<int, int> left;
            for (const CardAmount& m : row->MatList)
                left[m.cardId] += m.amount;
            bool part = true;
            for (const auto& [cid, n] : have) {
                part = part && left.count(cid) && left[cid] >= n;
                left[cid] -= n;
            }
            if (!part)
                continue;
            int total = 0;
            bool onTable = true;
            for (const auto& [cid, n] : left) {
                total += n;
                // Sowing keeps a seed back: the mill waits while no field grows.
                const int keep = cid == Ids::Wheat && row->OutCard != Ids::WheatField &&
                                         CountOf(Ids::WheatField) == 0 && !WheatGrowing()
                                     ? 1
                                     : 0;
                onTable = onTable && Available(cid) - keep >= n;
            }
            // A recipe of one card is cooked whenever it can be, as it always was; one of
            // several is begun only for what is of use.
            const bool single = row->MatList.size() == 1 && row->MatList[0].amount == 1;
            if (total == 0 || !onTable || (have.empty() && !single && !WorthMaking(row->OutCard)))
                continue;
            Card* next = nullptr;
            for (const auto& [cid, n] : left)
                if (!next && n > 0 && !CompletesOther(maker, cid, row->id))
                    next = Take(cid, maker);
            if (next && OutlineRule(next).Passes(maker)) {
                acted = true;
                // The last card in: the maker sets to work.
                if (total == 1)
                    result_.made.emplace(row->OutCard, YearWatch::Year());
                return Move(next, maker, error);
            }
        }
    }
    return true;
}

// Whether adding a card to a maker's stack finishes a recipe other than rowId.
bool PlayerBot::CompletesOther(Card* maker, int addId, int rowId) const {
    if (!StackSceneMgr::Ins)
        return false;
    RecipeIndex::Amounts all;
    CardLogic::GetStackCardAmountList(maker, all);
    CardLogic::AddACardToCardAmountList(addId, all);
    auto row = StackSceneMgr::Ins->recipeIndex.MatchNotManMade(all);
    return row && row->id != rowId;
}

// A card that grows into a pile in soil (a sapling into an old tree), other than
// the grapes and wheat the bot sows for food.
bool PlayerBot::GrowsAPile(int cardId) const {
    if (cardId == Ids::Grapes || cardId == Ids::Wheat || !CfgMgr::Instance)
        return false;
    for (const auto& [id, row] : CfgMgr::Instance->notManMadeCfgDic)
        if (row->Maker == Ids::Soil && row->MatList.size() == 1 &&
            row->MatList[0].cardId == cardId && IsPile(row->OutCard))
            return true;
    return false;
}

// How many of a card the next of the other buildings still to be built takes.
int PlayerBot::ProjectNeeds(int cardId) const {
    for (int id : BuildOrder()) {
        if (CountOf(id) > 0)
            continue;
        return WantOf(id) == 0 ? 0 : PartOf(id, cardId);
    }
    return 0;
}

// How many of a card a person's recipe for a building takes.
int PlayerBot::PartOf(int buildingId, int cardId) const {
    for (const auto& [rid, row] : CfgMgr::Instance->manHighMadeCfgDic)
        if (row->NeedPerson == 1 && row->OutAmount != 999 && row->OutCardPool.size() == 1 &&
            row->OutCardPool[0].cardId == buildingId) {
            for (const CardAmount& b : row->BorrowList)
                if (b.cardId == cardId)
                    return b.amount;
            return 0;
        }
    return 0;
}

// Whether a card is a part of the bread chain's buildings still to be built (the mill, and
// the hearth that bakes its flour), which stone and planks are slow to come by for.
bool PlayerBot::BreadPart(int cardId) const {
    const bool mill = CountOf(Ids::Mill) == 0 && WantOf(Ids::Mill) > 0;
    const bool hearth = CountOf(Ids::Mill) > 0 && CountOf(Ids::Hearth) == 0;
    const int n = mill ? PartOf(Ids::Mill, cardId) : hearth ? PartOf(Ids::Hearth, cardId) : 0;
    return n > 0 && CountOf(cardId) <= n;
}

// A wheat sown in soil, growing into a field.
bool PlayerBot::WheatGrowing() const {
    for (const Card* c : cards_)
        if (c->Id() == Ids::Soil && c->doingAction != CardAction::Idle)
            for (const auto& ch : c->childCardsList)
                if (ch && ch->Id() == Ids::Wheat)
                    return true;
    return false;
}

// Whether a pen is wanted and still waits for its twine (the bow gives way to it).
bool PlayerBot::PenWantsTwine() const {
    return CountOf(Ids::Pen) == 0 && WantOf(Ids::Pen) > 0 && Available(Ids::Twine) < 1;
}

// What the bread chain and the pen are made from, kept at the sale while they are on
// their way: the mill's wheat (one seed while the mill is still to be built), the pen's twine and
// what twine is made of, and the animals a standing pen breeds in pairs.
bool PlayerBot::ChainPart(int cardId) const {
    if (cardId == Ids::Wheat)
        return CountOf(Ids::Mill) > 0 ? CountOf(Ids::Wheat) <= kWheatKept
                                      : WantOf(Ids::Mill) > 0 && CountOf(Ids::Wheat) <= 1;
    if (cardId == Ids::Twine || cardId == Ids::Fibre || cardId == Ids::ReedBed) {
        if (CountOf(Ids::Pen) > 0 || WantOf(Ids::Pen) == 0)
            return false;
        const int twine = CountOf(Ids::Twine), fibre = CountOf(Ids::Fibre);
        if (cardId == Ids::Twine)
            return twine <= 1;
        return twine == 0 && (cardId == Ids::Fibre ? fibre <= 2 : fibre < 2);
    }
    if (CardTypeOfId(cardId) != CardType::Animal || !CfgMgr::Instance || CountOf(Ids::Pen) == 0)
        return false;
    for (const auto& [id, row] : CfgMgr::Instance->notManMadeCfgDic)
        if (row->Maker == Ids::Pen && row->MatList.size() == 1 && row->MatList[0].cardId == cardId)
            return CountOf(cardId) <= row->MatList[0].amount;
    return false;
}

// What the mill or the pen stands still for and the table does not hold: wheat for a
// mill with none sown, twine (its fibre, its reed beds) for a pen that waits for it.
std::set<int> PlayerBot::ChainLacks() const {
    std::set<int> lacks;
    if (CountOf(Ids::Mill) > 0 && Available(Ids::Wheat) == 0 && CountOf(Ids::WheatField) == 0 &&
        !WheatGrowing())
        lacks.insert({Ids::Wheat, Ids::WheatField});
    if (PenWantsTwine() && Available(Ids::Fibre) < 2)
        lacks.insert({Ids::Twine, Ids::Fibre, Ids::ReedBed});
    // With its twine in hand, the pen waits for its wood.
    if (CountOf(Ids::Pen) == 0 && WantOf(Ids::Pen) > 0 && Available(Ids::Twine) > 0 &&
        Available(Ids::Wood) < 3)
        lacks.insert({Ids::Wood, Ids::OldTree, Ids::Sapling});
    return lacks;
}

bool PlayerBot::TryPlant(std::string& error, bool& acted) {
    const int need = GameDataMgr::Ins ? GameDataMgr::Ins->needFoodAmount : 0;
    for (Card* soil : cards_) {
        if (soil->Id() != Ids::Soil || !IsFree(soil))
            continue;
        // What grows into a pile of its own (a sapling into an old tree) goes in first:
        // it gives for good.
        for (const auto& [id, row] : CfgMgr::Instance->notManMadeCfgDic)
            if (row->Maker == Ids::Soil && row->MatList.size() == 1 &&
                row->MatList[0].cardId != Ids::Grapes && row->MatList[0].cardId != Ids::Wheat &&
                IsPile(row->OutCard))
                if (Card* seed = Take(row->MatList[0].cardId);
                    seed && OutlineRule(seed).Passes(soil)) {
                    acted = true;
                    return Move(seed, soil, error);
                }
        // A grape in the soil is three next season; eaten now it is one.
        // Vines waiting for hands crowd the table: no more than the people harvest.
        if (CountOf(Ids::Vine) >= kVinesPerPerson * PersonsOn(cards_) + 1)
            return true;
        Card* seed = nullptr;
        // With a mill standing or wanted, a field of wheat is kept growing for its flour.
        const bool wheat = (CountOf(Ids::Mill) > 0 || WantOf(Ids::Mill) > 0) &&
                           CountOf(Ids::WheatField) == 0 && !WheatGrowing();
        if (wheat)
            seed = Take(Ids::Wheat);
        if (!seed && (YearLeft() > kPlantSeconds || TableFood() - 1 >= need + 1))
            seed = Take(Ids::Grapes);
        if (!seed && Available(Ids::Wheat) > 0)
            seed = Take(Ids::Wheat);
        if (seed && OutlineRule(seed).Passes(soil)) {
            acted = true;
            return Move(seed, soil, error);
        }
    }
    return true;
}

bool PlayerBot::TryGather(bool foodOnly, std::string& error, bool& acted) {
    if (!CfgMgr::Instance)
        return true;
    Card* person = FreePerson();
    if (!person)
        return true;
    OutlineRule rule(person);
    Card* best = nullptr;
    double bestValue = 0;
    for (Card* pile : cards_) {
        if (pile->groupCard || !IsIdlePile(pile) || !Handy(pile))
            continue;
        for (const auto& [id, low] : CfgMgr::Instance->manLowMadeCfgDic) {
            if (low->Borrow != pile->Id())
                continue;
            // Food first when it is short; what the buildings need next; then anything.
            // With someone on the food already the others leave it to them.
            const double food = Expected(low->OutCardPool, FoodOf);
            if (!foodOnly && food > 0 && onFood_ > 0)
                break;
            double value = food * 3;
            if (!foodOnly)
                for (const CardAmount& out : low->OutCardPool)
                    value +=
                        needs_.count(out.cardId) && Available(out.cardId) < needs_.at(out.cardId)
                            ? 2
                            : (Available(out.cardId) < 3 ? 0.5 : 0.1);
            value *= 1 + 0.3 * static_cast<double>(pile->childCardsList.size());
            if (value > bestValue && rule.Passes(pile)) {
                best = pile;
                bestValue = value;
            }
            break;
        }
    }
    if (!best || (foodOnly && bestValue < 1))
        return true;
    acted = true;
    return Move(person, best, error);
}

bool PlayerBot::TryHunt(std::string& error, bool& acted) {
    Card* person = FreePerson(true);
    if (!person)
        return true;
    OutlineRule rule(person);
    for (Card* a : cards_) {
        if (TypeOf(a) != CardType::Animal || !IsLone(a) || !Handy(a))
            continue;
        // Animals that feed the settlement by themselves are kept.
        bool producer = false;
        if (CfgMgr::Instance)
            for (const auto& [id, row] : CfgMgr::Instance->autoMadeCfgDic)
                producer = producer || row->Maker == a->Id();
        // A pen standing or on its way breeds a pair: its animals wait for their mate.
        producer = producer || ChainPart(a->Id());
        if (producer || !rule.Passes(a))
            continue;
        acted = true;
        return Move(person, a, error);
    }
    return true;
}

bool PlayerBot::TryBaby(std::string& error, bool& acted) {
    // A child grows up only in a house: one that came out of its house (knocked out
    // in a fight, or its house sold) goes back into a free one.
    for (Card* baby : cards_) {
        if (baby->Id() != Ids::Baby || !IsFree(baby))
            continue;
        for (Card* house : cards_)
            if (house->Id() == Ids::House && IsFree(house) && OutlineRule(baby).Passes(house)) {
                acted = true;
                return Move(baby, house, error);
            }
    }
    int free = 0;
    for (const Card* c : cards_)
        free += IsPerson(c) && IsFree(c) ? 1 : 0;
    // A child eats from its first year: only with food to spare. The first
    // person waits in the house for the second.
    const int persons = PersonsOn(cards_);
    // Every person is a card: the table must keep room for the food they eat.
    const int limit = GameDataMgr::Ins ? GameDataMgr::Ins->cardAmountLimit : 20;
    const int people = GameDataMgr::Ins ? GameDataMgr::Ins->personAmount : persons;  // babies too
    if (people >= limit - kRoomForFood)
        return true;
    // Raising a child holds two people for a minute: not in the year's last stretch,
    // when the harvest for the meal needs hands.
    if (free < 1 || persons < 2 || YearLeft() < kBabySeconds || !FoodIsSafe(3) || !FoodIsSafe(4) ||
        FoodPerYear() * 3 < NeedNextYear() * 4 + 6)
        return true;
    for (Card* house : cards_) {
        if (house->Id() != Ids::House || !IsFree(house))
            continue;
        Card* p = FreePerson();
        if (p && OutlineRule(p).Passes(house)) {
            acted = true;
            return Move(p, house, error);
        }
    }
    return true;
}

bool PlayerBot::TryBuild(std::string& error, bool& acted) {
    if (!CfgMgr::Instance)
        return true;
    Card* person = FreePerson();
    if (!person)
        return true;
    // What is wanted, most wanted first (the houses and the hearth, the next of the
    // other buildings in their turn, then the circles, the bow and the shrine); a
    // missing material is wanted in its turn.
    std::vector<int> wanted;
    for (int id : {Ids::House, Ids::Hearth})
        if (CountOf(id) < WantOf(id))
            wanted.push_back(id);
    for (int id : BuildOrder())
        if (CountOf(id) < WantOf(id))
            wanted.push_back(id);
    for (int id : {Ids::Ward, Ids::Bow, Ids::Shrine, Ids::GreatWard})
        if (CountOf(id) < WantOf(id))
            wanted.push_back(id);
    std::map<int, int> held;  // what a building waiting for the rest of its parts keeps
    for (size_t i = 0; i < wanted.size() && i < 24; ++i) {
        const int goal = wanted[i];
        for (const auto& [rid, row] : CfgMgr::Instance->manHighMadeCfgDic) {
            if (row->NeedPerson != 1 || row->OutAmount == 999 || row->OutCardPool.size() != 1 ||
                row->OutCardPool[0].cardId != goal)
                continue;
            bool ready = true;
            for (const CardAmount& b : row->BorrowList) {
                const auto h = held.find(b.cardId);
                if (Available(b.cardId) - (h == held.end() ? 0 : h->second) >= b.amount)
                    continue;
                ready = false;
                if (std::find(wanted.begin(), wanted.end(), b.cardId) == wanted.end())
                    wanted.push_back(b.cardId);
            }
            // A pen with its twine in hand keeps its wood from what comes after it.
            if (!ready && goal == Ids::Pen && Available(Ids::Twine) > 0)
                for (const CardAmount& b : row->BorrowList)
                    held[b.cardId] += b.amount;
            if (!ready)
                continue;
            // The first material that does not on its own make something else with
            // the person (a holly wood alone would be carved into a staff).
            Card* first = nullptr;
            for (const CardAmount& b : row->BorrowList)
                if (!first && !MakesOther(person, b.cardId, row->id))
                    first = Take(b.cardId);
            if (first && OutlineRule(first).Passes(person)) {
                acted = true;
                return Move(first, person, error);
            }
        }
    }
    return true;
}

// Tools make better persons; a key opens a chest; every combination the tables
// know is tried once its cards lie free.
bool PlayerBot::TryCombine(std::string& error, bool& acted) {
    if (!CfgMgr::Instance)
        return true;
    for (const auto& [id, row] : CfgMgr::Instance->combineNewCfgDic) {
        if (row->IdList.size() != 2 || row->IdList[0].amount != 1 || row->IdList[1].amount != 1)
            continue;
        const int a = row->IdList[0].cardId, b = row->IdList[1].cardId;
        Card* base = nullptr;
        for (Card* c : cards_)
            if (c->Id() == a && IsFree(c))
                base = c;
        Card* add = base ? Take(b, base) : nullptr;
        if (base && add && OutlineRule(add).Passes(base)) {
            acted = true;
            return Move(add, base, error);
        }
    }
    for (const auto& [id, row] : CfgMgr::Instance->combineDestroyNewCfgDic) {
        if (row->CardList.size() != 2)
            continue;
        Card* a = Take(row->CardList[0]);
        Card* b = a ? Take(row->CardList[1], a) : nullptr;
        if (a && b && IsLone(a) && IsLone(b) && OutlineRule(a).Passes(b)) {
            acted = true;
            return Move(a, b, error);
        }
    }
    return true;
}

bool PlayerBot::TryExplore(std::string& error, bool& acted) {
    int persons = 0, exploring = 0;
    for (const Card* c : cards_) {
        persons += IsPerson(c) ? 1 : 0;
        if (TypeOf(c) == CardType::ExplorePlace && !c->childCardsList.empty())
            ++exploring;
    }
    // Exploring takes a person for good: only a settlement of four and more
    // spares one in four.
    if (persons < 4 || exploring * 4 >= persons || !FoodIsSafe(2))
        return true;
    Card* person = FreePerson(true);
    if (!person)
        return true;
    return Explore(person, error, acted);
}

bool PlayerBot::TryBuyBag(std::string& error, bool& acted) {
    Card* box = CardLifeLogic::Ins ? CardLifeLogic::Ins->goldBoxCard.Get() : nullptr;
    GameUIMgr* hud = GameUIMgr::Ins;
    if (!box || !IsLone(box) || !Handy(box) || !hud || !GameDataMgr::Ins ||
        YearLeft() < kNoBagSeconds)
        return true;
    const int room = GameDataMgr::Ins->cardAmountLimit - GameDataMgr::Ins->cardsAmount;
    // While the buildings still want materials the cheap bags bring piles to gather;
    // otherwise the dearest bag the box pays for. A bag bought often gives way to
    // the others, so the settlement meets what they hold. A settlement with gold to
    // spare buys the bag that brings most of the missing materials (or the piles they
    // come from) for the places it takes; with plenty, the dearest that brings enough.
    bool lacking = false;
    std::map<int, double> missing;
    for (const auto& [id, n] : needs_)
        if (Available(id) < n) {
            lacking = lacking || CardTypeOfId(id) == CardType::BaseRes;
            missing[id] = 1;
        }
    // What the mill and the pen stand still for counts more: one wheat keeps a mill
    // going for good, one twine finishes a pen.
    for (int id : ChainLacks())
        missing[id] = kChainWeight;
    const bool rich = box->goldAmount >= kRichGold && !missing.empty();
    auto score = [&](const CardBagCfg& cfg) {
        const double bought = bagsBought_.count(cfg.id) ? bagsBought_.at(cfg.id) : 0;
        if (rich && box->goldAmount >= kSpendGold)
            return (Supplies(cfg, missing) >= kBagSupplyWorth ? 1000 : 0) + cfg.NeedGold -
                   kBagVariety * bought;
        if (rich)
            return 100 * Supplies(cfg, missing) + 0.01 * cfg.NeedGold;
        return (lacking ? -cfg.NeedGold : cfg.NeedGold) - kBagVariety * bought;
    };
    CardBagItem* best = nullptr;
    for (CardBagItem* b : hud->cardBagItems) {
        if (!b || !b->isOpened || !b->cardBagCfg || !b->ActiveInHierarchy())
            continue;
        const CardBagCfg& cfg = *b->cardBagCfg;
        // Past the limit a little is fine: what is least needed is sold when the year ends.
        if (box->goldAmount < cfg.NeedGold ||
            cfg.NormalOutAmount + cfg.SpecialAmount > room + kBagOverLimit)
            continue;
        if (!best || score(cfg) > score(*best->cardBagCfg))
            best = b;
    }
    if (!best)
        return true;
    acted = true;
    ++bagsBought_[best->cardBagCfg->id];
    return BuyBag(best, error);
}

// What a bag's draws bring of the missing materials, for each place the bag takes on
// the table: a missing material counts one, a pile the harvests of them it gives.
double PlayerBot::Supplies(const CardBagCfg& bag, const std::map<int, double>& missing) const {
    auto worth = [&](int id) {
        const auto m = missing.find(id);
        return m == missing.end() ? 0.0 : m->second;
    };
    double total = 0, useful = 0;
    for (const CardAmount& e : bag.NormalOutList) {
        total += e.amount;
        if (const double w = worth(e.cardId); w > 0) {
            useful += e.amount * w;
            continue;
        }
        for (const auto& [id, low] : CfgMgr::Instance->manLowMadeCfgDic) {
            if (low->Borrow != e.cardId)
                continue;
            double all = 0, wanted = 0;
            for (const CardAmount& out : low->OutCardPool) {
                all += out.amount;
                wanted += out.amount * worth(out.cardId);
            }
            useful += all > 0 ? e.amount * low->OutAmount * wanted / all : 0;
            break;
        }
    }
    const int places = bag.NormalOutAmount + bag.SpecialAmount;
    return total > 0 && places > 0 ? useful / total * bag.NormalOutAmount / places : 0;
}

// Gold the bags leave over goes to the pedlar's cart while it stands on the table.
bool PlayerBot::TryPedlar(std::string& error, bool& acted) {
    Card* box = CardLifeLogic::Ins ? CardLifeLogic::Ins->goldBoxCard.Get() : nullptr;
    if (!box || !IsLone(box) || !Handy(box) || !GameDataMgr::Ins || YearLeft() < kNoBagSeconds ||
        box->goldAmount < kPedlarSpare ||
        GameDataMgr::Ins->cardsAmount >= GameDataMgr::Ins->cardAmountLimit + kBagOverLimit)
        return true;
    for (Card* cart : cards_)
        if (cart->Id() == SpecialCardId::TravelShop && IsLone(cart) && Handy(cart) &&
            OutlineRule(box).Passes(cart)) {
            acted = true;
            Trace("buy from the pedlar");
            return Move(box, cart, error);
        }
    return true;
}

// What the settlement can best do without: the lower, the sooner it is sold.
bool PlayerBot::TrySellJunk(bool forRoom, std::string& error, bool& acted) {
    // The cheapest open bag the box cannot pay for yet.
    bool savingForBag = false;
    if (GameUIMgr* hud = GameUIMgr::Ins;
        hud && CardLifeLogic::Ins && CardLifeLogic::Ins->goldBoxCard)
        for (CardBagItem* b : hud->cardBagItems)
            savingForBag = savingForBag ||
                           (b && b->isOpened && b->cardBagCfg && b->ActiveInHierarchy() &&
                            CardLifeLogic::Ins->goldBoxCard->goldAmount < b->cardBagCfg->NeedGold);
    const int need = GameDataMgr::Ins ? GameDataMgr::Ins->needFoodAmount : 0;
    int food = 0;
    for (const Card* c : cards_)
        food += TypeOf(c) == CardType::Food ? c->provideFood : 0;
    Card* pick = nullptr;
    double pickKeep = 1e9;
    for (Card* c : cards_) {
        if (!Handy(c) || c->cfg->SellGold < 0)
            continue;
        if (auto m = missedSales_.find(driver_.Uids().Of(c));
            m != missedSales_.end() && m->second >= 2)
            continue;
        Card* root = c->groupCard ? c->groupCard.Get() : c;
        const bool free = c->doingAction == CardAction::Idle &&
                          (IsLone(c) || (root && IsIdlePile(root) && Top(root) == c));
        // When room must be made, the top card of a working stack may go too (the
        // stack stops); a working card alone is not taken.
        const bool topOfWork = forRoom && root && root != c && Top(root) == c && !IsPerson(c);
        if (!free && !topOfWork)
            continue;
        // A warding circle holds more places than it takes: selling one for room
        // makes the table smaller.
        if (forRoom && IsWard(c->Id()))
            continue;
        const CardType t = TypeOf(c);
        double keep = topOfWork && !free ? 10 : 5;
        if (t == CardType::Idea)
            keep = 0;  // its lesson is learned when it comes
        else if (c->Id() == SpecialCardId::DiePerson)
            keep = CountOf(Ids::Shrine) > 0 ? 50 : 0.5;
        else if (t == CardType::Food || FoodPile(c->Id()))
            keep = food >= 2 * need + 6 ? 2 : (food >= need + 4 ? 20 : 60);
        else if (c->Id() == Ids::Soil && CountOf(Ids::Soil) > kSoilsKept + NeedNextYear() / 6)
            keep = 4;  // more soil than one person can keep harvesting
        else if (t == CardType::Buildings || c->Id() == Ids::Soil || c->Id() == Ids::Ward ||
                 c->Id() == Ids::GreatWard || t == CardType::Person)
            keep = 100;
        else if (t == CardType::Animal || t == CardType::ExplorePlace || IsPile(c->Id()) ||
                 GrowsAPile(c->Id()))
            keep = 30;  // cards that give cards
        else if (ChainPart(c->Id()))
            keep = kChainKeep;  // what the mill grinds, what the pen is made of
        else if (BreadPart(c->Id()) && food >= need)
            keep = kBreadKeep;  // the mill's or the hearth's stone and planks
        else if (const int n = ProjectNeeds(c->Id()); n > 0 && CountOf(c->Id()) <= n)
            keep = kProjectKeep;  // a part of the next building, gathered with care
        else if (auto n = needs_.find(c->Id()); n != needs_.end() && CountOf(c->Id()) <= n->second)
            keep = 25;  // a material of something still to be built
        else
            keep = 3 + 4.0 / (1 + CountOf(c->Id()));
        // Cheap cards go first, dear ones are kept for their price.
        keep += 0.1 * c->cfg->SellGold;
        if (keep < pickKeep) {
            pick = c;
            pickKeep = keep;
        }
    }
    // Room must be made but all that is left is worked: a person steps off its
    // work, so that what it worked on may go.
    if (!pick && forRoom)
        for (Card* c : cards_) {
            Card* root = c->groupCard ? c->groupCard.Get() : nullptr;
            if (IsPerson(c) && Handy(c) && root && Top(root) == c && !IsPerson(root)) {
                acted = true;
                return PutDown(c, error);
            }
        }
    // Without need of room, only what is of little use goes, or what pays for the
    // next bag the settlement is saving for.
    if (!pick || (!forRoom && pickKeep > (savingForBag ? 8 : 3)))
        return true;
    acted = true;
    Trace("sell for " + std::string(forRoom ? "room" : (savingForBag ? "a bag" : "nothing")) +
          ", keep " + std::to_string(pickKeep) + ", needed " +
          std::to_string(needs_.count(pick->Id()) ? needs_.at(pick->Id()) : 0));
    return SellCard(pick, error);
}

bool PlayerBot::Step(std::string& error, bool& over) {
    bool acted = false;
    if (!Begin(error, over, acted) || acted)
        return error.empty();
    if (PanelShown("SellMoreCardPanel"))
        return TrySellJunk(true, error, acted) && (acted || driver_.RunFrames(10, error));
    using Try = bool (PlayerBot::*)(std::string&, bool&);
    auto first = [&](std::initializer_list<Try> tries) {
        for (Try t : tries) {
            if (!(this->*t)(error, acted))
                return false;
            if (acted)
                return true;
        }
        return true;
    };
    // What cannot wait: the fallen, creatures, half-made stacks, makers and soil.
    if (!first({&PlayerBot::TryRevive, &PlayerBot::TryFight, &PlayerBot::TryFinishStacks,
                &PlayerBot::TryCook, &PlayerBot::TryPlant}) ||
        acted)
        return error.empty();
    // Food for the coming meal before anything else: everyone when the table is
    // short of it, else one person keeps harvesting what the soil grows.
    onFood_ = 0;
    for (const Card* c : cards_)
        if (!c->groupCard && c->doingAction == CardAction::ManLowMade && FoodPile(c->Id()))
            ++onFood_;
    const int need = GameDataMgr::Ins ? GameDataMgr::Ins->needFoodAmount : 0;
    if (TableFood() < need || onFood_ == 0) {
        if (!TryGather(true, error, acted) || acted)
            return error.empty();
        if (!TryHunt(error, acted) || acted)
            return error.empty();
    }
    // Then growth, with food ahead of the meal kept growing too.
    if (!first({&PlayerBot::TryBuild, &PlayerBot::TryBaby, &PlayerBot::TryCombine}) || acted)
        return error.empty();
    if (!TryGather(false, error, acted) || acted)
        return error.empty();
    if (!TryExplore(error, acted) || acted)
        return error.empty();
    if (!TryBuyBag(error, acted) || acted)
        return error.empty();
    if (!TryPedlar(error, acted) || acted)
        return error.empty();
    // Past the limit is left to the selling phase, after the meal has eaten.
    if (!TrySellJunk(false, error, acted) || acted)
        return error.empty();
    if (trace_ && driver_.GetEngine().clock.FrameCount() % kTraceEvery < 30) {
        Trace("baby gate: free persons " + std::to_string(FreePerson() ? 1 : 0) + " year left " +
              std::to_string(static_cast<int>(YearLeft())) + " safe3 " +
              std::to_string(FoodIsSafe(3)) + " safe4 " + std::to_string(FoodIsSafe(4)) +
              " perYear " + std::to_string(FoodPerYear()) + " nextNeed " +
              std::to_string(NeedNextYear()) + " houses " + std::to_string(CountOf(Ids::House)));
        std::string n = "needs;";
        for (const auto& [id, k] : needs_)
            n += " " + std::to_string(id) + ":" + std::to_string(Available(id)) + "/" +
                 std::to_string(k);
        Trace(n + (FreePerson() ? " (a person is free)" : " (nobody free)"));
        std::string t = "idle;";
        for (const Card* c : cards_) {
            if (c->groupCard)
                continue;
            t += " " + std::to_string(c->Id()) + (c->doingAction != CardAction::Idle ? "*" : "") +
                 (Handy(c) ? "" : "!") + (Landed(c) ? "" : "~");
            if (!c->childCardsList.empty()) {
                t += "[";
                for (const auto& ch : c->childCardsList)
                    t += ch ? std::to_string(ch->Id()) + " " : "? ";
                t += "]";
            }
        }
        Trace(t);
    }
    return driver_.RunFrames(30, error);
}

int RunPlayerBot(int years, bool greedy, uint64_t seed, ember::Engine& engine, Game& game,
                 ember::Platform& platform) {
    ember::Log::SetQuiet(true);
    ScriptDriver driver(engine, game, platform, std::cout);
    std::unique_ptr<BotHands> player;
    if (greedy)
        player = std::make_unique<GreedyBot>(driver, seed);
    else
        player = std::make_unique<PlayerBot>(driver, seed);
    BotHands& bot = *player;
    std::string error;
    if (!bot.Play(years, error)) {
        std::cerr << "bot: FAILED with --seed " << seed << " at frame " << engine.clock.FrameCount()
                  << ": " << error << "\n";
        std::cout << driver.Dump() << "\n";
        return 1;
    }
    std::cout << bot.ResultJson(seed) << std::endl;
    return 0;
}

}  // namespace emberdeck
