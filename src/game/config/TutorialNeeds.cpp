// The tutorial's needs: each step's cards, run through the stack rules and the
// fight timing as the game would run them, must give the result the step waits for.
#include "game/config/TutorialNeeds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "game/config/CfgMgr.h"
#include "game/config/CfgTables.h"
#include "game/config/ContentIds.h"
#include "game/core/ConstID.h"
#include "game/core/GameConst.h"
#include "game/core/SpecialCardId.h"

namespace emberdeck {

namespace {

// The cards the script lays out.
constexpr int kPerson = SpecialCardId::Person;
constexpr int kMagicPerson = ContentIds::MagicPerson;
constexpr int kGrape = SpecialCardId::Grape;
constexpr int kFoodPile = ContentIds::FoodPile;
constexpr int kFirstMaterial = ContentIds::FirstMaterial;
constexpr int kSecondMaterial = ContentIds::SecondMaterial;
constexpr int kToolWood = SpecialCardId::DongQingMu;
constexpr int kSoldFirst = ContentIds::SoldFirst;
constexpr int kSoldSecond = ContentIds::SoldSecond;
constexpr int kMagicTool = ContentIds::MagicTool;
constexpr int kFightMonster = ContentIds::FightMonster;
constexpr int kIdea = ContentIds::TutorialIdea;
// The same number does two jobs: an OutAmount equal to it marks a row whose action never finishes,
// and Held uses it as the upper limit of a count.
constexpr int kEndless = 999;
// The person-production row whose output is a fixed pair of cards, so RunStack handles it by id
// instead of drawing from its pool.
constexpr int kHouseWithBabyRow = 1;
constexpr float kAttackMoveTime = 0.1f;  // the lunge of one strike, and the wait after it

const char* const kTable = "tutorial";

using Makeup = std::vector<CardAmount>;  // sorted by id, one entry per id

// The map sorts by id and merges repeats, so two stacks with the same cards in a different order
// give equal lists: {7, 5, 7} becomes {5,1}, {7,2}. RunStack relies on this to compare with ==.
Makeup MakeupOf(const std::vector<int>& ids) {
    std::map<int, int> counts;
    for (int id : ids)
        ++counts[id];
    Makeup out;
    for (auto [id, n] : counts)
        out.push_back({id, n});
    return out;
}

bool IsPerson(int id) {
    return CardTypeOfId(id) == CardType::Person;
}

// What a stack does under the stack rules and what it leaves on the table.
struct Outcome {
    CfgType rule = CfgType::Card;  // Card: nothing matched
    int row = 0;
    bool matched = false;
    bool endless = false;
    std::optional<std::vector<int>> cards;  // sorted; none when a draw is left to chance
};

// The one card a pool always gives, when it gives only one.
std::optional<int> SureDraw(const std::vector<CardAmount>& pool) {
    // Entries with no weight cannot be drawn and are skipped, and repeats of one card still count
    // as a single card: (5,0), (7,2), (7,1) gives 7. A random idea is never a sure draw, and a
    // pool with nothing to draw gives no value.
    std::optional<int> only;
    for (const CardAmount& e : pool) {
        if (e.amount <= 0)
            continue;
        if (e.cardId == ConstID::Idea || (only && *only != e.cardId))
            return std::nullopt;
        only = e.cardId;
    }
    return only;
}

// A count as the game plays it: the loader holds table counts to this range and
// reports the rest, so records made elsewhere are held the same way here.
int Held(long long count) {
    // The parameter is long long so that a product of stack size and amount arrives whole and is
    // cut only here: 2000 becomes 999, -3 becomes 0.
    return static_cast<int>(std::clamp<long long>(count, 0, kEndless));
}

// Adds n draws from pool to cards; false when a draw is left to chance.
bool AddDraws(const std::vector<CardAmount>& pool, long long n, std::vector<int>& cards) {
    // The pool is judged before the count, so an uncertain pool fails even when n is 0, and cards
    // is then left untouched.
    auto id = SureDraw(pool);
    if (!id)
        return false;
    cards.insert(cards.end(), static_cast<size_t>(Held(n)), *id);
    return true;
}

// Sorting here lets ExpectStack compare results with a plain !=. When certain is false the cards
// are dropped, and the empty optional tells the caller that a matching row exists but its result
// is not fixed.
Outcome Finish(Outcome o, std::vector<int> cards, bool certain) {
    o.matched = true;
    if (certain) {
        std::sort(cards.begin(), cards.end());
        o.cards = std::move(cards);
    }
    return o;
}

// The stack (root first) matched against the recipe tables in the game's order.
Outcome RunStack(const CfgMgr& cfg, const std::vector<int>& stack) {
    const Makeup all = MakeupOf(stack);
    Outcome o;
    // The first match returns at once, so a row in an earlier table hides those in later ones:
    // unmanned making, combining, gathering, then person production.
    for (const auto& [id, row] : cfg.notManMadeCfgDic) {
        // The maker is part of the stack but is kept apart from the materials in the row, so it is
        // added to a copy and sorted into its place by id before the comparison.
        Makeup r = row->MatList;
        r.push_back({row->Maker, 1});
        std::stable_sort(r.begin(), r.end(), [](const CardAmount& a, const CardAmount& b) {
            return a.cardId < b.cardId;
        });
        if (r != all)
            continue;
        o.rule = CfgType::NotManMade;
        o.row = id;
        if (row->OutAmount == kEndless) {
            o.endless = true;
            return Finish(o, stack, true);
        }
        // The materials are used up and the maker stays: Maker 5 with OutCard 7 and OutAmount 2
        // leaves 5, 7, 7.
        std::vector<int> cards(static_cast<size_t>(Held(row->OutAmount)), row->OutCard);
        cards.push_back(row->Maker);
        return Finish(o, cards, true);
    }
    for (const auto& [id, row] : cfg.combineNewCfgDic) {
        // IdList is compared as it stands, so a row matches only if its list is in id order with
        // one entry per id, as MakeupOf builds it. The same holds for BorrowList further down.
        if (row->IdList != all)
            continue;
        o.rule = CfgType::CombineNew;
        o.row = id;
        return Finish(o, {row->NewID}, true);
    }
    // A gathering stack is one or more equal cards with a person on top. The size test must come
    // first, since back() and end() - 1 need a card; with just two cards the middle range is empty
    // and passes.
    const bool pile = stack.size() >= 2 && IsPerson(stack.back()) &&
                      std::all_of(stack.begin() + 1, stack.end() - 1,
                                  [&](int id) { return id == stack.front(); });
    if (pile) {
        for (const auto& [id, row] : cfg.manLowMadeCfgDic) {
            if (row->Borrow != stack.front())
                continue;
            o.rule = CfgType::ManLowMade;
            o.row = id;
            std::vector<int> cards = {stack.back()};
            // Each card of the pile yields OutAmount harvests, so three cards at 4 each give 12
            // draws. The pile is used up and only the person stays beside the harvest.
            const long long harvests = static_cast<long long>(stack.size() - 1) * row->OutAmount;
            const bool certain = AddDraws(row->OutCardPool, harvests, cards);
            return Finish(o, cards, certain);
        }
    }
    // Person production ignores the order of the stack and which persons are in it: only their
    // exact number counts, while the other cards must match by id and amount.
    std::vector<int> persons, others;
    for (int id : stack)
        (IsPerson(id) ? persons : others).push_back(id);
    const Makeup borrowed = MakeupOf(others);
    for (const auto& [id, row] : cfg.manHighMadeCfgDic) {
        if (row->NeedPerson != static_cast<int>(persons.size()) || row->BorrowList != borrowed)
            continue;
        o.rule = CfgType::ManHighMade;
        o.row = id;
        if (row->OutAmount == kEndless) {
            o.endless = true;
            // No cards are recorded for this endless row, so callers have to test endless before
            // they look at the cards.
            return Finish(o, stack, false);
        }
        // The persons stay on the table while the borrowed cards do not appear in the result.
        std::vector<int> cards = persons;
        if (id == kHouseWithBabyRow) {
            for (int n = 0; n < Held(row->OutAmount); ++n) {
                cards.push_back(SpecialCardId::House);
                cards.push_back(SpecialCardId::Baby);
            }
            return Finish(o, cards, true);
        }
        const bool certain = AddDraws(row->OutCardPool, row->OutAmount, cards);
        return Finish(o, cards, certain);
    }
    return o;
}

std::string Cards(const std::vector<int>& ids) {
    std::string out;
    for (int id : ids)
        out += (out.empty() ? "" : ", ") + std::to_string(id);
    return "[" + out + "]";
}

// Seconds until attacker has struck target down when every strike hits (as in the
// tutorial), taking the attacker's smaller or larger damage.
double KillTime(const CardCfg& attacker, const CardCfg& target, bool larger) {
    // An attacker without damage never finishes, and infinity lets MonsterWins compare the times
    // without a special case.
    if (!attacker.DamageRange)
        return std::numeric_limits<double>::infinity();
    const auto [a, b] = *attacker.DamageRange;
    const int damage = larger ? std::max(a, b) : std::min(a, b);
    if (damage <= 0)
        return std::numeric_limits<double>::infinity();
    // Dividing as double keeps the fraction so that ceil can round up: 10 hit points against 3
    // damage take 4 strikes, not 3. At least one strike is counted even for a target with no hit
    // points.
    const int strikes = std::max(1, static_cast<int>(std::ceil(double(target.Blood) / damage)));
    // The first strike costs the attack interval and the lunge; each later one adds the wait after
    // the previous strike. With AttackSpeed 2 and 4 strikes that is 2.1 + 3 * 2.2 = 8.7 seconds.
    return attacker.AttackSpeed + kAttackMoveTime +
           (strikes - 1) * (attacker.AttackSpeed + 2 * kAttackMoveTime);
}

// Runs the steps against one set of tables and collects a problem for each failed need, with the
// step number as the record id. It keeps references only, so both arguments must outlive it.
class TutorialChecker {
public:
    TutorialChecker(const CfgMgr& cfg, ContentProblems& out) : cfg_(cfg), out_(out) {}

    void Run() {
        // This has to run before the steps, because Card() dereferences its lookup unchecked. The
        // first missing card ends the whole check; a card that a step newly reads through Card()
        // belongs in this list too.
        for (int id : {kPerson, kMagicPerson, kGrape, kFoodPile, kFirstMaterial, kSecondMaterial,
                       kToolWood, kSoldFirst, kSoldSecond, kMagicTool, kFightMonster, kIdea,
                       SpecialCardId::Boss, SpecialCardId::DiePerson, SpecialCardId::RecoverLife,
                       SpecialCardId::GoldBox, SpecialCardId::MonsterDoor, SpecialCardId::FaZhen})
            if (!cfg_.cardCfgDic.ContainsKey(id)) {
                out_.Add(kTable, 0, "",
                         "the script lays out or waits for the card " + std::to_string(id) +
                             ", which does not exist");
                return;
            }
        Step1();
        Step2();
        Step3();
        Step4();
        Step6();
        Step7();
        Step8();
        Step9();
        Step10();
    }

private:
    const CardCfg& Card(int id) const { return *cfg_.cardCfgDic.Find(id); }

    // The stack must leave exactly `expected` on the table (through `rule`, when given).
    void ExpectStack(int step, const std::vector<int>& stack, const std::vector<int>& expected,
                     std::optional<CfgType> rule, const char* what) {
        // The caller must pass `expected` in ascending order, since the outcome's cards are sorted
        // and the two lists are compared element by element.
        const Outcome o = RunStack(cfg_, stack);
        std::string fault;
        // The order of the tests matters: row numbers mean something only after a match, and the
        // cards may be dereferenced only once the chance case is ruled out. At most one fault is
        // reported per stack.
        if (!o.matched)
            fault = "no recipe matches the stack";
        else if (rule && o.rule != *rule)
            fault = "the stack matches a row of another table (row " + std::to_string(o.row) + ")";
        else if (o.endless)
            fault = "the stack's action never ends (row " + std::to_string(o.row) + ")";
        else if (!o.cards)
            fault = "the result is left to chance (row " + std::to_string(o.row) + ")";
        else if (*o.cards != expected)
            fault = "it leaves " + Cards(*o.cards) + " (row " + std::to_string(o.row) + ")";
        if (!fault.empty())
            out_.Add(kTable, step, "",
                     std::string(what) + " " + Cards(stack) + " must leave " + Cards(expected) +
                         ": " + fault);
    }

    void Step1() {
        std::vector<int> expected = {kPerson};
        expected.insert(expected.end(), ContentIds::TutorialGrapes, kGrape);
        std::sort(expected.begin(), expected.end());
        ExpectStack(1, {kFoodPile, kPerson}, expected, std::nullopt, "a person gathering on");
    }

    void Step2() {
        // Here only the kind of rule counts, so the harvest may be left to chance, unlike the
        // exact result asked for below.
        for (int pile : {kFirstMaterial, kSecondMaterial}) {
            const Outcome o = RunStack(cfg_, {pile, kPerson});
            if (!o.matched || o.rule != CfgType::ManLowMade)
                out_.Add(kTable, 2, "",
                         "a person on " + std::to_string(pile) +
                             " must gather from it (a gathering row)");
        }
        ExpectStack(2, {kToolWood, kPerson}, {kPerson, kSoldFirst}, std::nullopt,
                    "a person working");
    }

    void Step3() {
        const int gold = Card(kSoldFirst).SellGold + Card(kSoldSecond).SellGold;
        if (gold != ContentIds::TutorialGoldAfterSelling)
            out_.Add(kTable, 3, "SellGold",
                     "selling 5003 and 5002 must give 3 gold, not " + std::to_string(gold));
        // The sale must give exactly the expected gold, while the bag may cost less. If there is
        // no bag 1, this check is passed over.
        auto bag = cfg_.cardBagCfgDic.Find(1);
        if (bag && bag->NeedGold > ContentIds::TutorialGoldAfterSelling)
            out_.Add(kTable, 3, "NeedGold", "card bag 1 must cost at most the 3 gold of the sale");
    }

    // Whether monster surely strikes person down before the person kills it.
    bool MonsterWins(const CardCfg& monster, const CardCfg& person) const {
        // The monster is taken at its weakest and the person at their strongest, so chance in the
        // damage cannot turn the result. A tie, or two fighters that deal no damage, does not
        // count as a win.
        return KillTime(monster, person, false) < KillTime(person, monster, true);
    }

    std::shared_ptr<const MonsteDoorCfg> DoorOfYear(int year) const {
        const auto& doors = cfg_.monsterDoorCfgDic;
        // The number of records serves as the id of the last one, which holds only while door ids
        // run 1, 2, 3 and so on.
        auto last = doors.Find(static_cast<int>(doors.size()));
        if (!last)
            return nullptr;
        if (year <= last->Year) {
            for (const auto& [id, door] : doors)
                if (door->Year == year)
                    return door;
            return nullptr;
        }
        // After the last listed year its door comes back at a fixed spacing: with a last year of
        // 12 and a spacing of 6, year 18 returns that door and year 17 returns none.
        return (year - last->Year) % GameConst::MonsterDoorSpaceYear == 0 ? last : nullptr;
    }

    void Step4() {
        auto door = DoorOfYear(ContentIds::TutorialDoorYear);
        if (!door) {
            out_.Add(kTable, 4, "", "no monster door comes in year 18");
            return;
        }
        if (door->MonsterAmount < 1)
            out_.Add(CfgTables::MonsterDoor, door->id, "MonsterAmount",
                     "the year-18 door of the tutorial must release a monster");
        // Any entry with a positive weight may be the one drawn, so each of them has to win on its
        // own, not just the likeliest.
        for (const CardAmount& e : door->MonsterSeed) {
            auto monster = cfg_.cardCfgDic.Find(e.cardId);
            if (e.amount > 0 && monster && !MonsterWins(*monster, Card(kPerson)))
                out_.Add(kTable, 4, "",
                         "the monster " + std::to_string(e.cardId) +
                             " of the year-18 door may not kill person 1000");
        }
    }

    void Step6() {
        ExpectStack(6, {kSoldFirst, kSoldFirst, kToolWood}, {kMagicTool}, std::nullopt,
                    "the stack");
    }

    void Step7() {
        // The table is fixed as well as the result, so a row of another table that left the same
        // card would still be reported.
        ExpectStack(7, {kMagicTool, kPerson}, {kMagicPerson}, CfgType::CombineNew, "combining");
    }

    void Step8() {
        if (!cfg_.cardTreeCfgDic.ContainsKey(SpecialCardId::FaZhen))
            out_.Add(kTable, 8, "", "the card tree must hold the magic circle (5)");
        // For an idea card, Priority is compared with a card id: it names the card that the idea
        // teaches.
        if (Card(kIdea).cardType != CardType::Idea || Card(kIdea).Priority != SpecialCardId::FaZhen)
            out_.Add(kTable, 8, "", "the idea 10200 must teach the magic circle (Priority 5)");
        const std::vector<int> stack = {kToolWood, kSoldSecond, kSoldFirst, kPerson};
        const Outcome o = RunStack(cfg_, stack);
        // An unmatched stack keeps the default rule and so gives a null row, which the next test
        // reports first. Only the row's pool is checked, not how many cards it makes.
        auto row = o.rule == CfgType::ManHighMade ? cfg_.manHighMadeCfgDic.Find(o.row) : nullptr;
        if (!row || o.endless || SureDraw(row->OutCardPool) != SpecialCardId::FaZhen)
            out_.Add(kTable, 8, "",
                     "a person working " + Cards(stack) +
                         " must make the magic circle (5) in a person production");
    }

    void Step9() {
        // The script rigs this fight for the person; the monster only needs hit points.
        if (Card(kFightMonster).cardType != CardType::Monster || Card(kFightMonster).Blood <= 0)
            out_.Add(kTable, 9, "", "8002 must be a monster with hit points");
        if (!IsPerson(kMagicPerson))
            out_.Add(kTable, 9, "", "1001 must be a person");
    }

    void Step10() {
        if (!MonsterWins(Card(SpecialCardId::Boss), Card(kMagicPerson)))
            out_.Add(kTable, 10, "", "the boss 8008 may not kill person 1001");
    }

    const CfgMgr& cfg_;
    ContentProblems& out_;
};

}  // namespace

// Problems are added to out and nothing is returned, so the caller learns the result from out; the
// tables in cfg must be loaded beforehand.
void CheckTutorialNeeds(const CfgMgr& cfg, ContentProblems& out) {
    TutorialChecker(cfg, out).Run();
}

}  // namespace emberdeck
