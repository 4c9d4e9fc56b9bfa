// The reference checks of the cards, the recipes, the doors, the shops and the
// card bags.
#include "game/config/ReferenceChecker.h"

#include <algorithm>
#include <map>
#include <set>

#include "game/config/CfgMgr.h"
#include "game/config/CfgTables.h"
#include "game/config/ContentIds.h"
#include "game/core/ConstID.h"

namespace emberdeck {

namespace {

// Cards other parts of the game name by id: the special cards, the tutorial's
// cards, the rewards.
constexpr int kNamedCards[] = {
    SpecialCardId::DiePerson,     SpecialCardId::Baby,          SpecialCardId::Gold,
    SpecialCardId::GoldBox,       SpecialCardId::FaZhen,        SpecialCardId::BigFaZhen,
    SpecialCardId::MonsterDoor,   SpecialCardId::TravelShop,    SpecialCardId::RecoverLife,
    SpecialCardId::BaoXiang,      SpecialCardId::Person,        ContentIds::MagicPerson,
    SpecialCardId::Grape,         ContentIds::RestFood,         SpecialCardId::House,
    SpecialCardId::AnimalHouse,   SpecialCardId::Market,        ContentIds::SecondMaterial,
    ContentIds::FoodPile,         SpecialCardId::Soil,          ContentIds::FirstMaterial,
    SpecialCardId::DongQingMu,    ContentIds::SoldSecond,       ContentIds::SoldFirst,
    ContentIds::RestResources[0], ContentIds::RestResources[1], ContentIds::RestResources[2],
    ContentIds::MagicTool,        ContentIds::FightMonster,     SpecialCardId::Wolf,
    SpecialCardId::Boss,          ContentIds::TutorialIdea};

// Record ids of the start-cards table. StartCards() demands that both records exist and hold at
// least one card; other records of that table may be empty.
constexpr int kFirstStartPack = 1;   // start-cards record: the pack of a new game
constexpr int kFirstBagContent = 2;  // start-cards record: bag 1's first content
constexpr int kTravelShopRecord = 1;
constexpr int kHouseWithBabyRow = 1;  // person production that makes a house with a baby
// Lower end of the offer ids. Shops() walks from here up to StoreCfg::kDisableAdOfferId, both ends
// included, so a gap in the ids shows up as a missing offer.
constexpr int kStoreFirstOffer = 100;
// Class ids count from 1 to this number. Class 0 is no record but the mark of a card without a
// category, so the loop in Cards() starts at 1.
constexpr int kCardClassCount = 7;

}  // namespace

// Faults are appended to out_ as they are found, so this order is also the order in which they are
// listed. No step is skipped because an earlier one found faults, so a step has to cope with
// broken rows: Shadowed() tests the size of CardList again although Recipes() has already reported
// a wrong one.
void ReferenceChecker::Run() {
    Cards();
    Recipes();
    Shadowed();
    Doors();
    Shops();
    StartCards();
    Bags();
    Tasks();
    TaskRecipes();
    Achievements();
    Tree();
}

// Brings a list of cards into one fixed order so that two rows can be compared whatever order they
// were written in: 5006 x1 + 5005 x2 and 5005 x2 + 5006 x1 both become {(5005,2), (5006,1)}. The
// list is taken by value because it is sorted here, and the table's own row must keep its order.
ReferenceChecker::Key ReferenceChecker::KeyOf(std::vector<CardAmount> list) {
    // Sorts by id alone. Entries with the same id stay separate and in their written order, so
    // 5005 x1 + 5005 x1 does not equal 5005 x2; Recipe() reports such doubled ids.
    std::stable_sort(list.begin(), list.end(),
                     [](const CardAmount& a, const CardAmount& b) { return a.cardId < b.cardId; });
    Key key;
    for (const CardAmount& e : list)
        key.emplace_back(e.cardId, e.amount);
    return key;
}

// Asks without reporting, for callers that word the fault themselves.
bool ReferenceChecker::Exists(int cardId) const {
    return cfg_.cardCfgDic.ContainsKey(cardId);
}

// Adds the fault and returns nothing, so the caller carries on with the rest of the row. Code that
// goes on to read the card's record must make its own test for a missing one.
void ReferenceChecker::Card(const char* table, int id, const char* field, int cardId) {
    if (!Exists(cardId))
        out_.Add(table, id, field,
                 "names the card " + std::to_string(cardId) + ", which does not exist");
}
// The kind is tested even when the card was just reported as missing, so Kind() has to accept an
// id that no card has.
void ReferenceChecker::CardOfKind(const char* table, int id, const char* field, int cardId,
                                  CardType kind, const char* kindName) {
    Card(table, id, field, cardId);
    if (Kind(cardId) != kind)
        out_.Add(table, id, field, "the card " + std::to_string(cardId) + " is not a " + kindName);
}

// A pool one card is drawn from: positive total weight, no negative weights, every
// id a card (or the random-idea marker; negative ids mean "nothing" where allowed).
void ReferenceChecker::Seed(const char* table, int id, const char* field,
                            const std::vector<CardAmount>& list, bool negativeIdsMeanNothing) {
    // An empty list leaves the total at 0 and is therefore reported by the last test, without a
    // test of its own.
    long total = 0;
    for (const CardAmount& e : list) {
        if (e.amount < 0)
            out_.Add(table, id, field,
                     "the weight of " + std::to_string(e.cardId) + " is negative");
        // The weight counts before any entry is skipped, so "nothing" and the random idea take
        // their share of the draw. With -1 at 60 and 2001 at 40 the total is 100, and only 2001 is
        // looked up as a card.
        total += e.amount;
        if (e.cardId < 0 && negativeIdsMeanNothing)
            continue;
        // The marker stands for whichever idea card gets drawn and is not looked up as a card
        // itself; what it needs is at least one idea card to draw from.
        if (e.cardId == ConstID::Idea) {
            if (cfg_.ideaCardIdList.empty())
                out_.Add(table, id, field, "draws a random idea, but there are no idea cards");
            continue;
        }
        Card(table, id, field, e.cardId);
    }
    if (total <= 0)
        out_.Add(table, id, field, "the seed list has no positive total weight");
}

// A stack's make-up: every id a card, counts positive, each id once (a row that
// names an id twice can never match a stack).
void ReferenceChecker::Recipe(const char* table, int id, const char* field,
                              const std::vector<CardAmount>& list) {
    // Ids met so far in this list; insert() refuses an id already present, which is how a repeat
    // is noticed. An empty list passes without a fault, so a caller that needs entries must test
    // for that itself.
    std::set<int> seen;
    for (const CardAmount& e : list) {
        Card(table, id, field, e.cardId);
        if (e.amount <= 0)
            out_.Add(table, id, field,
                     "the count of " + std::to_string(e.cardId) + " is not positive");
        if (!seen.insert(e.cardId).second)
            out_.Add(table, id, field,
                     "names " + std::to_string(e.cardId) + " twice, so the row never matches");
    }
}

// Written as !(value > 0) rather than value <= 0 so that a NaN is reported too, since each
// comparison with NaN is false. Whole numbers and seconds both go through the double.
void ReferenceChecker::Positive(const char* table, int id, const char* field, double value) {
    if (!(value > 0))
        out_.Add(table, id, field, "must be above 0");
}

void ReferenceChecker::Cards() {
    const char* t = CfgTables::Card;
    for (int id : kNamedCards)
        if (!Exists(id))
            out_.Add(t, id, "", "the game names this card, but the table lacks it");
    Numbered(CfgTables::CardClass, cfg_.cardClassCfgDic);
    for (int c = 1; c <= kCardClassCount; ++c)
        if (!cfg_.cardClassCfgDic.ContainsKey(c))
            out_.Add(CfgTables::CardClass, c, "", "the card class is missing");
    // Which fields are tested depends on the card's kind, since a field can mean different things:
    // Priority is a card tree entry for an idea, but for the two magic circles it just has to be
    // above 0.
    for (const auto& [id, card] : cfg_.cardCfgDic) {
        const CardType kind = card->cardType;
        if (kind == CardType::Unknow)
            out_.Add(t, id, "ID", "the id is in no card kind's range");
        // Class 0 lists a card under no category (the gold coin never lies on the table).
        if (card->Class != 0 && !cfg_.cardClassCfgDic.ContainsKey(card->Class))
            out_.Add(
                t, id, "Class",
                "names the card class " + std::to_string(card->Class) + ", which does not exist");
        if (kind == CardType::Idea && !cfg_.cardTreeCfgDic.ContainsKey(card->Priority))
            out_.Add(t, id, "Priority",
                     "the idea teaches the card tree entry " + std::to_string(card->Priority) +
                         ", which does not exist");
        if (kind == CardType::Food)
            Positive(t, id, "ProvideFood", card->ProvideFood);
        if (id == SpecialCardId::FaZhen || id == SpecialCardId::BigFaZhen)
            Positive(t, id, "Priority", card->Priority);
        if (card->HitPercent < 0 || card->HitPercent > 100)
            out_.Add(t, id, "HitPercent", "must lie between 0 and 100");
        // Persons and monsters need the full set of fighting values. An animal needs Blood, but no
        // attack speed or damage.
        const bool fighter = kind == CardType::Person || kind == CardType::Monster;
        if (fighter || kind == CardType::Animal)
            Positive(t, id, "Blood", card->Blood);
        if (fighter) {
            Positive(t, id, "AttackSpeed", card->AttackSpeed);
            // DamageRange may hold no value, so that is tested before the two numbers are read.
            // The pair 0 and 3 passes, 0 and 0 is reported, and so is -1 and 5.
            if (!card->DamageRange)
                out_.Add(t, id, "DamageRange", "a fighter needs two damage values");
            else if ((*card->DamageRange)[0] < 0 || (*card->DamageRange)[1] < 0 ||
                     (*card->DamageRange)[0] + (*card->DamageRange)[1] <= 0)
                out_.Add(t, id, "DamageRange",
                         "the damage values must not be negative and one must be above 0");
            // Stricter than the range test above, which lets 0 through for cards that do not
            // fight.
            if (card->HitPercent <= 0)
                out_.Add(t, id, "HitPercent", "a fighter that never hits can never win");
        }
        // The fault goes to the table that lacks the row, under the card's id, because that id is
        // what the new record must carry. Recipes() tests the other direction: that each record
        // there belongs to a card.
        if ((kind == CardType::Animal || kind == CardType::Monster) &&
            !cfg_.notManDieCfgDic.ContainsKey(id))
            out_.Add(CfgTables::NotManDie, id, "",
                     "the card leaves nothing when killed: no record");
    }
}

void ReferenceChecker::Recipes() {
    if (!cfg_.manHighMadeCfgDic.ContainsKey(kHouseWithBabyRow))
        out_.Add(CfgTables::ManHighMade, kHouseWithBabyRow, "",
                 "the row that makes a house with a baby is missing");
    for (const auto& [id, r] : cfg_.manHighMadeCfgDic) {
        const char* t = CfgTables::ManHighMade;
        Positive(t, id, "NeedPerson", r->NeedPerson);
        Recipe(t, id, "BorrowList", r->BorrowList);
        for (const CardAmount& e : r->BorrowList)
            if (Kind(e.cardId) == CardType::Person)
                out_.Add(t, id, "BorrowList",
                         "persons are counted by NeedPerson; the row never matches");
        Seed(t, id, "OutCardPool", r->OutCardPool);
        Positive(t, id, "OutAmount", r->OutAmount);
        Positive(t, id, "OutSpaceTime", r->OutSpaceTime);
    }
    // Cards already claimed by a gathering row. A person's pile is matched by its card alone, so
    // if rows 3 and 8 both borrow 4002, row 3 is the one that runs and row 8 is reported.
    std::set<int> piles;
    for (const auto& [id, r] : cfg_.manLowMadeCfgDic) {
        const char* t = CfgTables::ManLowMade;
        // A saved card names the gathering it is in by this id, and -1 for none.
        if (id < 0)
            out_.Add(t, id, "ID",
                     "is negative; a saved card gathering on this row would read as gathering "
                     "nothing");
        Card(t, id, "Borrow", r->Borrow);
        if (!piles.insert(r->Borrow).second)
            out_.Add(t, id, "Borrow",
                     "an earlier row gathers from the same card; this one never runs");
        Seed(t, id, "OutCardPool", r->OutCardPool);
        Positive(t, id, "OutAmount", r->OutAmount);
        Positive(t, id, "OutSpaceTime", r->OutSpaceTime);
    }
    for (const auto& [id, r] : cfg_.notManMadeCfgDic) {
        const char* t = CfgTables::NotManMade;
        Card(t, id, "Maker", r->Maker);
        Recipe(t, id, "MatList", r->MatList);
        // Copied to a plain int because, before C++20, a lambda cannot capture a structured
        // binding such as r.
        const int maker = r->Maker;
        // The stack is MatList plus one Maker. Recipe() sees just MatList and cannot notice that
        // the maker's id would then occur twice.
        if (std::any_of(r->MatList.begin(), r->MatList.end(),
                        [maker](const CardAmount& e) { return e.cardId == maker; }))
            out_.Add(t, id, "MatList", "lists the maker itself, so the row never matches");
        Card(t, id, "OutCard", r->OutCard);
        Positive(t, id, "OutAmount", r->OutAmount);
    }
    for (const auto& [id, r] : cfg_.combineNewCfgDic) {
        const char* t = CfgTables::CombineNew;
        // Needed because Recipe() accepts an empty list.
        if (r->IdList.empty())
            out_.Add(t, id, "IdList", "the list is empty");
        Recipe(t, id, "IdList", r->IdList);
        Card(t, id, "NewID", r->NewID);
    }
    for (const auto& [id, r] : cfg_.combineDestroyNewCfgDic) {
        const char* t = CfgTables::CombineDestroyNew;
        if (r->CardList.size() != 2)
            out_.Add(t, id, "CardList", "must hold exactly two card ids");
        for (int c : r->CardList)
            Card(t, id, "CardList", c);
        Seed(t, id, "NewCard", r->NewCard);
    }
    for (const auto& [id, r] : cfg_.autoMadeCfgDic) {
        Card(CfgTables::AutoMade, id, "Maker", r->Maker);
        Card(CfgTables::AutoMade, id, "Out", r->Out);
        Positive(CfgTables::AutoMade, id, "SpaceTime", r->SpaceTime);
    }
    for (const auto& [id, r] : cfg_.notManDieCfgDic) {
        // The record id is itself a card id here, so it is checked like any other reference.
        Card(CfgTables::NotManDie, id, "ID", id);
        // With an amount of 0 nothing is drawn, so the list may stay empty. When something is
        // drawn, negative ids are allowed and stand for leaving nothing.
        if (r->OutAmount > 0)
            Seed(CfgTables::NotManDie, id, "OutIdList", r->OutIdList, true);
    }
}

// A row that an earlier row matches on the same stacks never runs: rows of one
// table are tried in table order, and non-person rows before combining rows.
void ReferenceChecker::Shadowed() {
    // Remembers the first row for each key and reports later ones. emplace() leaves an existing
    // entry alone, so with rows 2, 5 and 9 on one key, both 5 and 9 are reported against row 2. It
    // relies on the loops below visiting rows in the order the game tries them. The parameters are
    // generic because the maps have different key types.
    auto once = [&](auto& seen, const auto& key, const char* table, int id, const char* field,
                    const char* firstTable) {
        auto [it, added] = seen.emplace(key, id);
        if (!added)
            out_.Add(table, id, field,
                     std::string("the row ") + std::to_string(it->second) + " of " + firstTable +
                         " matches the same stacks first; this one never runs");
    };
    std::map<Key, int> stacks;
    for (const auto& [id, r] : cfg_.notManMadeCfgDic) {
        // Works on a copy so that the maker can be added and the key describes the whole stack, as
        // a combining row's IdList does. Maker 4000 with material 5005 x2 gives {(4000,1),
        // (5005,2)}.
        std::vector<CardAmount> all = r->MatList;
        all.push_back({r->Maker, 1});
        once(stacks, KeyOf(all), CfgTables::NotManMade, id, "MatList", CfgTables::NotManMade);
    }
    // Goes on with the same map, so a combining row is compared with the non-person rows as well
    // as with earlier combining rows. This loop must stay after the one above, or the wrong row
    // would be reported as the one that never runs.
    for (const auto& [id, r] : cfg_.combineNewCfgDic) {
        auto earlier = stacks.find(KeyOf(r->IdList));
        const char* first =
            earlier != stacks.end() && cfg_.notManMadeCfgDic.ContainsKey(earlier->second)
                ? CfgTables::NotManMade
                : CfgTables::CombineNew;
        once(stacks, KeyOf(r->IdList), CfgTables::CombineNew, id, "IdList", first);
    }
    // The number of persons is part of the key: the same borrowed cards with one person and with
    // two are different stacks and do not clash.
    std::map<std::pair<int, Key>, int> persons;
    for (const auto& [id, r] : cfg_.manHighMadeCfgDic)
        once(persons, std::make_pair(r->NeedPerson, KeyOf(r->BorrowList)), CfgTables::ManHighMade,
             id, "BorrowList", CfgTables::ManHighMade);
    std::map<std::pair<int, int>, int> pairs;
    for (const auto& [id, r] : cfg_.combineDestroyNewCfgDic)
        if (r->CardList.size() == 2)
            once(pairs, std::minmax(r->CardList[0], r->CardList[1]), CfgTables::CombineDestroyNew,
                 id, "CardList", CfgTables::CombineDestroyNew);
    std::map<int, int> makers;
    for (const auto& [id, r] : cfg_.autoMadeCfgDic)
        once(makers, r->Maker, CfgTables::AutoMade, id, "Maker", CfgTables::AutoMade);
}

void ReferenceChecker::Doors() {
    const char* t = CfgTables::MonsterDoor;
    Numbered(t, cfg_.monsterDoorCfgDic);
    for (const auto& [id, door] : cfg_.monsterDoorCfgDic) {
        if (door->Year < 2)
            out_.Add(t, id, "Year", "doors come at the start of year 2 or later");
        if (door->MonsterAmount < 0)
            out_.Add(t, id, "MonsterAmount", "must not be negative");
        Seed(t, id, "MonsterSeed", door->MonsterSeed);
        // Seed() is satisfied with a card of whatever kind, so the kind is tested separately. It
        // is also called without the "nothing" option, so a negative id in a door's list is
        // reported.
        for (const CardAmount& e : door->MonsterSeed)
            if (Kind(e.cardId) != CardType::Monster)
                out_.Add(t, id, "MonsterSeed",
                         "the card " + std::to_string(e.cardId) + " is not a monster");
    }
}

void ReferenceChecker::Shops() {
    auto shop = cfg_.travelShopCfgDic.Find(kTravelShopRecord);
    if (!shop) {
        out_.Add(CfgTables::TravelShop, kTravelShopRecord, "", "the travel shop record is missing");
    } else {
        const char* t = CfgTables::TravelShop;
        Positive(t, shop->id, "SpaceYear", shop->SpaceYear);
        Positive(t, shop->id, "CostGold", shop->CostGold);
        if (shop->RandomValue < 0 || shop->RandomValue > 100)
            out_.Add(t, shop->id, "RandomValue", "must lie between 0 and 100");
        Seed(t, shop->id, "CardsSeed", shop->CardsSeed);
    }
    for (int id = kStoreFirstOffer; id <= StoreCfg::kDisableAdOfferId; ++id)
        if (!cfg_.storeCfgDic.ContainsKey(id))
            out_.Add(CfgTables::Store, id, "", "the offer is missing");
    for (const auto& [id, offer] : cfg_.storeCfgDic) {
        if (id > StoreCfg::kDisableAdOfferId)
            out_.Add(CfgTables::Store, id, "ID", "offers end at 105");
        Positive(CfgTables::Store, id, "Price", offer->MoneyPrice);
        // The offer with the last id is exempt from having an amount, though it still needs a
        // price.
        if (id != StoreCfg::kDisableAdOfferId)
            Positive(CfgTables::Store, id, "NormalAmount", offer->NormalAmount);
    }
    // The most stars a player can collect, and so the upper limit for what a reward may ask for.
    const int stars = kAchieveStars * static_cast<int>(cfg_.achieveCfgDic.size());
    Numbered(CfgTables::AchieveReward, cfg_.achieveRewardDic);
    // Starting from 0 makes the first reward ask for at least one star.
    int lastStars = 0;
    for (const auto& [id, reward] : cfg_.achieveRewardDic) {
        if (reward->GotStar <= lastStars)
            out_.Add(CfgTables::AchieveReward, id, "GotStar", "must rise from reward to reward");
        if (reward->GotStar > stars)
            out_.Add(CfgTables::AchieveReward, id, "GotStar",
                     "more stars than the achievements give (" + std::to_string(stars) + ")");
        // Moves on even after a fault, so each reward is compared with its direct neighbour: with
        // 5, 20, 10, 15 the 10 is reported, while the 15 is above 10 and passes.
        lastStars = reward->GotStar;
        Positive(CfgTables::AchieveReward, id, "RewardStone", reward->RewardStone);
    }
}

void ReferenceChecker::StartCards() {
    for (int id : {kFirstStartPack, kFirstBagContent}) {
        auto set = cfg_.startCardsCfgDic.Find(id);
        if (!set || set->CardList.empty())
            out_.Add(CfgTables::StartCards, id, "CardList", "the card set is missing or empty");
    }
    for (const auto& [id, set] : cfg_.startCardsCfgDic)
        for (int c : set->CardList)
            Card(CfgTables::StartCards, id, "CardList", c);
}

void ReferenceChecker::Bags() {
    const char* t = CfgTables::CardBag;
    Numbered(t, cfg_.cardBagCfgDic);
    // Record 0 stands for the table as a whole, as there is no row to point to.
    if (cfg_.cardBagCfgDic.empty())
        out_.Add(t, 0, "", "there are no card bags");
    for (const auto& [id, bag] : cfg_.cardBagCfgDic) {
        Positive(t, id, "NeedGold", bag->NeedGold);
        // A bag may ask for all tasks but no more: with 40 tasks, 40 passes and 41 is reported,
        // since such a bag could never be unlocked by finishing tasks.
        if (bag->TaskAmount < 0 || bag->TaskAmount > static_cast<int>(cfg_.taskCfgDic.size()))
            out_.Add(t, id, "TaskAmount", "more finished tasks than there are tasks");
        // Each list is checked just when cards are drawn from it, so a bag without special cards
        // may leave SpecialList empty. The last test then makes sure that the two amounts together
        // give at least one card.
        if (bag->NormalOutAmount > 0)
            Seed(t, id, "NormalOutList", bag->NormalOutList);
        if (bag->SpecialAmount > 0)
            Seed(t, id, "SpecialList", bag->SpecialList);
        if (bag->NormalOutAmount + bag->SpecialAmount <= 0)
            out_.Add(t, id, "NormalOutAmount", "the bag holds no card");
    }
}

}  // namespace emberdeck
