// The table's invariants (see TableInvariants.h). The counters are recounted
// from the card definitions here, independently of the counting rule.
#include "app/TableInvariants.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_set>

#include "engine/ui/Image.h"
#include "game/config/CardCfg.h"
#include "game/core/SpecialCardId.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"

namespace emberdeck {

namespace {

// Compares what the game's managers keep about the table with what the cards themselves say, and
// turns a whole table into text that can be compared later. CheckTableInvariants runs the link,
// counter, fight and bar checks in that order and passes on the first message that is not empty,
// so an empty string means a check passed. SnapshotTable writes each stack as one line through
// DescribeCard, and CompareTables sets two such snapshots side by side. A snapshot holds only
// values and strings, so it can be compared after the cards it came from are gone.
std::string Who(const Card* c) {
    return "card " + std::to_string(c->Id()) + " '" + c->Name() + "'";
}

// The kept counter comes first and the recount second: ("food", 5, 3) reads "counter food is 5 but
// the cards make 3".
std::string Mismatch(const char* what, int counter, int counted) {
    return std::string("counter ") + what + " is " + std::to_string(counter) +
           " but the cards make " + std::to_string(counted);
}

// Sums up all cards first, then compares cards, persons, needed food and food in turn; only the
// first difference is reported. Without a GameDataMgr there is nothing to compare and the check
// passes.
std::string CheckCounters(const std::vector<Card*>& cards) {
    GameDataMgr* d = GameDataMgr::Ins;
    if (!d)
        return "";
    int persons = 0, need = 0, food = 0;
    for (const Card* c : cards) {
        // A card without a definition adds no person or food, but it still counts in the number of
        // cards below.
        if (!c->cfg)
            continue;
        const CardCfg& cfg = *c->cfg;
        // A baby is picked by its id, so it counts as a person whatever its card type is.
        if (cfg.cardType == CardType::Person || cfg.id == SpecialCardId::Baby) {
            ++persons;
            need += cfg.CostFood;
        }
        // The definition decides whether the card is food, the card itself how much is left. A
        // negative rest counts as 0, so cards with 3 and -1 left make 3, not 2.
        if (cfg.cardType == CardType::Food && cfg.ProvideFood >= 1)
            food += std::max(c->provideFood, 0);
    }
    const int count = static_cast<int>(cards.size());
    if (d->cardsAmount != count)
        return Mismatch("cards", d->cardsAmount, count);
    if (d->personAmount != persons)
        return Mismatch("persons", d->personAmount, persons);
    if (d->needFoodAmount != need)
        return Mismatch("needFood", d->needFoodAmount, need);
    if (d->foodAmount != food)
        return Mismatch("food", d->foodAmount, food);
    return "";
}

// Checks every link from both ends. With B on A and C on B, A's list is [B, C], both name A as
// groupCard, B's parentCard is A and C's is B.
std::string CheckLinks(const std::vector<Card*>& cards) {
    std::unordered_set<const Card*> live(cards.begin(), cards.end());
    for (const Card* c : cards) {
        if (c->IsDestroyed())
            return Who(c) + " is destroyed but still in the card list";
        if (const Card* root = c->groupCard.Get()) {
            if (!live.count(root))
                return Who(c) + " lies on a root that is not in the card list";
            // Stacks are one level deep: the root holds the whole list and has no root of its own.
            if (root->groupCard)
                return Who(c) + " has a root that itself lies in a stack";
            // Counted rather than searched, so that a missing entry (0) and a double one (2) both
            // fail.
            int found = 0;
            for (auto& ch : root->childCardsList)
                found += ch == c ? 1 : 0;
            if (found != 1)
                return Who(c) + " is listed " + std::to_string(found) +
                       " times among its root's cards";
        } else if (c->parentCard) {
            return Who(c) + " is a root but has a card beneath it";
        }
        // On a root: its cards bottom to top, each lying on the one before.
        const Card* prev = c;
        // Starts with the root itself, so a root listed in its own stack is reported as a cycle.
        std::unordered_set<const Card*> seen{c};
        for (auto& ref : c->childCardsList) {
            const Card* ch = ref.Get();
            if (!ch)
                return Who(c) + " still lists a destroyed card in its stack";
            if (!live.count(ch))
                return Who(c) + " lists " + Who(ch) + " that is not in the card list";
            if (!seen.insert(ch).second)
                return Who(c) + " lists " + Who(ch) + " twice (a cycle)";
            if (ch->groupCard != c)
                return Who(ch) + " is in the stack of " + Who(c) + " but names another root";
            if (ch->parentCard != prev)
                return Who(ch) + " in the stack of " + Who(c) +
                       " does not lie on the card before it";
            if (!ch->childCardsList.empty())
                return Who(ch) + " lies in a stack and holds cards of its own";
            prev = ch;
        }
        // Empty references are passed over here; CheckFights reports them.
        for (auto& e : c->enemyList)
            if (const Card* en = e.Get(); en && !live.count(en))
                return Who(c) + " fights a card that is not in the card list";
    }
    return "";
}

// Fights: every enemy list is mutual and names only live cards, and the person the
// monsters hunt is a live person with hit points left.
std::string CheckFights(const std::vector<Card*>& cards) {
    for (const Card* c : cards) {
        for (auto& e : c->enemyList) {
            const Card* en = e.Get();
            if (!en)
                return Who(c) + " still fights a destroyed card";
            // Looks for this card in the opponent's own list; one entry is enough.
            bool back = false;
            for (auto& r : en->enemyList)
                back |= r.Get() == c;
            if (!back)
                return Who(c) + " fights " + Who(en) + ", which does not fight it";
        }
    }
    if (GameDataMgr* d = GameDataMgr::Ins; d && d->lockedPerson) {
        const Card* p = d->lockedPerson.Get();
        if (std::find(cards.begin(), cards.end(), p) == cards.end())
            return "the locked person " + Who(p) + " is not in the card list";
        if (!p->cfg || p->cfg->cardType != CardType::Person || p->blood <= 0)
            return "the locked person " + Who(p) + " is not a living person";
    }
    return "";
}

// Looks only at bars that exist and are active; what a hidden bar holds does not matter.
std::string CheckBars(const std::vector<Card*>& cards) {
    for (const Card* c : cards) {
        if (!c->timerRoot || !c->timeProImage || !c->timerRoot->ActiveInHierarchy())
            continue;
        const float f = c->timeProImage->fillAmount;
        // The finite test is needed for NaN, which is neither below 0 nor above 1 and would slip
        // through the range test.
        if (!std::isfinite(f) || f < 0 || f > 1)
            return "the progress bar of " + Who(c) + " is at " + std::to_string(f);
    }
    return "";
}

// One card as a continued game must bring it back: its id, hit points, food
// left, who a dead person card was, and the gatherings it remembers.
std::string DescribeCard(const Card& c) {
    // CompareTables compares this text as a whole, so whatever is added here becomes something a
    // continued game must restore. A plain card reads like "1000(blood 15, food 0)".
    std::string d = std::to_string(c.Id()) + "(blood " + std::to_string(c.blood) + ", food " +
                    std::to_string(c.provideFood);
    if (c.Id() == SpecialCardId::DiePerson)
        d += ", was " + std::to_string(c.diePersonId);
    // A card keeps one gathering in mind (the first it remembers).
    for (const DoneActionInfo& done : c.doneActionList)
        if (done.actionType == CardAction::ManLowMade) {
            d += ", gathered " + std::to_string(done.actionCfgId) + " left " +
                 std::to_string(done.remainAmount);
            break;
        }
    return d + ")";
}

}  // namespace

// The links go first because the later checks walk the same list and rely on it holding no
// destroyed card.
std::string CheckTableInvariants() {
    CardLifeLogic* life = CardLifeLogic::Ins;
    if (!life)
        return "";
    const std::vector<Card*>& cards = life->cardsList;
    if (std::string e = CheckLinks(cards); !e.empty())
        return e;
    if (std::string e = CheckCounters(cards); !e.empty())
        return e;
    if (std::string e = CheckFights(cards); !e.empty())
        return e;
    return CheckBars(cards);
}

}  // namespace emberdeck

namespace emberdeck {

// A manager that does not exist leaves its fields at their defaults; without a CardLifeLogic the
// snapshot has no stacks.
TableSnapshot SnapshotTable() {
    TableSnapshot t;
    if (GameTimerMgr::Ins) {
        t.year = GameTimerMgr::Ins->spendDays;
        t.yearTime = GameTimerMgr::Ins->countCurYearTime;
    }
    t.gold = GameDataMgr::Ins ? GameDataMgr::Ins->goldAmount : 0;
    t.selling = YearMeal::Ins && YearMeal::Ins->isSellingCards;
    if (!CardLifeLogic::Ins)
        return t;
    for (const Card* c : CardLifeLogic::Ins->cardsList) {
        // A card lying in a stack is written by its root, so taking it here too would list it
        // twice.
        if (c->IsDestroyed() || c->groupCard)
            continue;
        std::string line = DescribeCard(*c);
        for (const auto& ref : c->childCardsList)
            if (const Card* ch = ref.Get())
                line += " + " + DescribeCard(*ch);
        t.stacks.push_back(std::move(line));
    }
    // Sorting makes the card list's order irrelevant and gives CompareTables the sorted ranges
    // that set_difference requires.
    std::sort(t.stacks.begin(), t.stacks.end());
    return t;
}

std::string CompareTables(const TableSnapshot& left, const TableSnapshot& back,
                          float timeTolerance) {
    auto differ = [](const char* what, const std::string& a, const std::string& b) {
        return std::string(what) + " was " + a + " when the table was left, " + b +
               " after continuing";
    };
    if (left.year != back.year)
        return differ("the year", std::to_string(left.year), std::to_string(back.year));
    // A difference equal to the tolerance still passes: 10 and 10.5 agree at 0.5.
    if (std::fabs(left.yearTime - back.yearTime) > timeTolerance)
        return differ("the year's time", std::to_string(left.yearTime),
                      std::to_string(back.yearTime));
    if (left.gold != back.gold)
        return differ("the gold", std::to_string(left.gold), std::to_string(back.gold));
    if (left.selling != back.selling)
        return differ("the selling phase", left.selling ? "on" : "off",
                      back.selling ? "on" : "off");
    // The stacks as two sorted lists: name the first one only one side has.
    std::vector<std::string> gone, come;
    // Equal lines are counted, not merged: two identical stacks left and one back put one line in
    // gone.
    std::set_difference(left.stacks.begin(), left.stacks.end(), back.stacks.begin(),
                        back.stacks.end(), std::back_inserter(gone));
    std::set_difference(back.stacks.begin(), back.stacks.end(), left.stacks.begin(),
                        left.stacks.end(), std::back_inserter(come));
    // With A and B left and A and C back this reads "2 stacks were left and 2 came back; missing:
    // B; new: C".
    if (!gone.empty() || !come.empty())
        return std::to_string(left.stacks.size()) + " stacks were left and " +
               std::to_string(back.stacks.size()) + " came back; " +
               (gone.empty() ? "" : "missing: " + gone.front() + (come.empty() ? "" : "; ")) +
               (come.empty() ? "" : "new: " + come.front());
    return "";
}

}  // namespace emberdeck
