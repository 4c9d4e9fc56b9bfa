// The stack rules (CardLogic's): the make-up of a stack as an amount list, matching it against
// the recipe tables in their fixed order, starting the matched action, and the
// weighted draw. The destroy-and-create rule of two lone cards is the drop's
// (CardDrop), the outlining of a press the drag's (CardDrag).
#include <algorithm>
#include <climits>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/CardTypeOf.h"
#include "game/rules/table/ProductionRules.h"
#include "game/rules/table/RecipeIndex.h"

namespace emberdeck {

namespace {

// Visits the root, then its children from the bottom up, passing over entries whose card is gone.
// A null root visits nothing, so the counting methods below accept an empty stack.
template <class F>
void ForEachCard(const Card* root, F&& f) {
    if (!root)
        return;
    f(root);
    for (auto& c : root->childCardsList)
        if (c)
            f(c.Get());
}

}  // namespace

// ---------------------------------------------------------------------------
// Amount lists
// ---------------------------------------------------------------------------

void CardLogic::AddACardToCardAmountList(int cardId, std::vector<CardAmount>& list) {
    // The binary search needs a list already sorted by id, so start from an empty one and add
    // through here. With ids 3 and 7 listed, adding 5 inserts it between them, and adding 7 raises
    // that entry's amount.
    auto it = std::lower_bound(list.begin(), list.end(), cardId,
                               [](const CardAmount& e, int id) { return e.cardId < id; });
    if (it != list.end() && it->cardId == cardId)
        ++it->amount;
    else
        list.insert(it, CardAmount{cardId, 1});  // the list stays sorted by id
}

void CardLogic::GetStackCardAmountList(const Card* stackCard, std::vector<CardAmount>& list) {
    // Adds to whatever the list already holds and does not clear it; the two-stack form below
    // depends on this.
    ForEachCard(stackCard, [&](const Card* c) { AddACardToCardAmountList(c->Id(), list); });
}

void CardLogic::GetStackCardAmountList(const Card* clickCard, const Card* testCard,
                                       std::vector<CardAmount>& list) {
    // Both stacks run into one list, as if one already lay on the other: two cards of id 3 in the
    // first and one in the second give a single entry with amount 3.
    GetStackCardAmountList(clickCard, list);
    GetStackCardAmountList(testCard, list);
}

bool CardLogic::IsSameCardAmountList(const std::vector<CardAmount>& fromList,
                                     const std::vector<CardAmount>& toList) {
    // Compares entry by entry in order, so both lists must be sorted by id. That sorting is also
    // why the order in which cards were stacked makes no difference.
    return fromList == toList;
}

int CardLogic::GetStackCardPersonAmount(const Card* stackCard,
                                        std::vector<CardAmount>& borrowAmountList) {
    // Persons are counted whatever their id and stay out of the list. Two different persons on two
    // cards of id 5 give 2, with the list holding id 5 twice.
    int persons = 0;
    ForEachCard(stackCard, [&](const Card* c) {
        if (TypeOf(c) == CardType::Person)
            ++persons;
        else
            AddACardToCardAmountList(c->Id(), borrowAmountList);
    });
    return persons;
}

int CardLogic::GetWillStackGroupPersonAmount(const Card* clickCard, const Card* testCard,
                                             std::vector<CardAmount>& borrowAmountList) {
    // Both calls fill the same list; whichever runs first, the sorted result is the same.
    return GetStackCardPersonAmount(clickCard, borrowAmountList) +
           GetStackCardPersonAmount(testCard, borrowAmountList);
}

// The shape wanted is a pile of one id with a single person on top: root A with children A, A,
// person passes, as does A with just a person, but A with two persons does not. groupCardId is set
// before the pile is checked, so read it after a true result only.
bool CardLogic::IsManLowMadeGroup(const Card* stackCard, int& groupCardId) {
    if (!stackCard || stackCard->childCardsList.empty())
        return false;
    groupCardId = stackCard->Id();
    const auto& list = stackCard->childCardsList;
    // Stops before the last child, which is the person's place; writing i + 1 also avoids wrapping
    // below zero in unsigned arithmetic.
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (!list[i] || list[i]->Id() != stackCard->Id())
            return false;
    return TypeOf(list.back().Get()) == CardType::Person;
}

int CardLogic::RandomCardFromSeedList(const std::vector<CardAmount>& cardsList) {
    // A failed draw looks like id 0 here; callers that must tell the two apart use
    // TryRandomCardFromSeedList.
    return TryRandomCardFromSeedList(cardsList).value_or(0);
}

std::optional<int> CardLogic::TryRandomCardFromSeedList(const std::vector<CardAmount>& cardsList) {
    // Running sums turn weights into ranges: weights 2, 0, 3 give sums 2, 2, 5, so a draw of 0 or
    // 1 takes the first entry and 2 to 4 the third. The entry of weight 0 has no range and cannot
    // come up. The sums are long long so that large weights do not overflow.
    std::vector<long long> sums;
    sums.reserve(cardsList.size());
    long long total = 0;
    for (const CardAmount& e : cardsList)
        sums.push_back(total += e.amount);
    if (total > 0) {
        // The generator is given an int bound, so a larger total is capped before the cast.
        const int r = ember::Engine::Ins->random.Range(
            0, static_cast<int>(std::min<long long>(total, INT_MAX)));
        for (size_t i = 0; i < sums.size(); ++i)
            if (r < sums[i])
                return IsIdeaID(cardsList[i].cardId);
    }
    // Reached for an empty pool or one whose weights add up to nothing.
    ember::Log::Error("RandomCardFromSeedList Error");
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// Matching and running the rules
// ---------------------------------------------------------------------------

CardAction CardLogic::DoActionWhenStacked(Card* stackCard, std::shared_ptr<const BaseCfg>& outCfg) {
    // The first table that matches wins, so the order of these tests is part of the rules. outCfg
    // is written only with a match and keeps its old value on Idle.
    RecipeIndex* index = RecipeIndex::Ins;
    if (!stackCard || !index)
        return CardAction::Idle;
    std::vector<CardAmount> all;
    GetStackCardAmountList(stackCard, all);
    // This table and the next are matched on the full make-up, where persons count by their own
    // ids like any other card.
    if (auto row = index->MatchNotManMade(all)) {
        outCfg = row;
        return CardAction::NotManMade;
    }
    if (auto row = index->MatchCombineNew(all)) {
        outCfg = row;
        return CardAction::CombineNew;
    }
    int pileId = 0;
    // Two cards A with a person on top fit this pile and could also fit a recipe for one person
    // and two A; the pile is asked first and wins. Without a row for the pile, the search goes on.
    if (IsManLowMadeGroup(stackCard, pileId)) {
        if (auto row = index->MatchManLowMade(pileId)) {
            outCfg = row;
            return CardAction::ManLowMade;
        }
    }
    std::vector<CardAmount> others;
    // Here only the number of persons matters, not which ones they are.
    const int persons = GetStackCardPersonAmount(stackCard, others);
    if (auto row = index->MatchManHighMade(persons, others)) {
        outCfg = row;
        return CardAction::ManHighMade;
    }
    return CardAction::Idle;
}

void CardLogic::DoCardStackAction(Card& card, Card* rootCard) {
    if (!rootCard || rootCard->IsDestroyed())
        return;
    ProductionRules* work = ProductionRules::Ins;
    // The old work must end before the new make-up is matched and started, or both could run on
    // one stack.
    if (work)
        work->StopRootAction(&card);
    // A pause set for the earlier work does not carry over to the new one.
    rootCard->isSelfPause = false;
    std::shared_ptr<const BaseCfg> matched;
    const CardAction action = CardLogic::DoActionWhenStacked(rootCard, matched);
    if (!work)
        return;
    switch (action) {
        case CardAction::ManHighMade:
            // The action and its row come from the same match, so the cast to that table's row
            // type fits; a mismatch would hand over an empty pointer.
            work->Action_ManMade(*rootCard,
                                 std::dynamic_pointer_cast<const ManHighMadeCfg>(matched));
            break;
        case CardAction::ManLowMade:
            work->Action_ManLowMade(*rootCard,
                                    std::dynamic_pointer_cast<const ManLowMadeCfg>(matched));
            break;
        case CardAction::NotManMade:
            // An animal put to work stops producing on its own.
            if (TypeOf(&card) == CardType::Animal)
                work->StopAnimalAutoMade(card);
            // The root is checked apart from the laid card, since either may be the animal.
            if (TypeOf(rootCard) == CardType::Animal)
                work->StopAnimalAutoMade(*rootCard);
            work->Action_NotManMade(*rootCard,
                                    std::dynamic_pointer_cast<const NotManMadeCfg>(matched));
            break;
        case CardAction::CombineNew:
            work->Action_CombineNew(*rootCard,
                                    std::dynamic_pointer_cast<const CombineNewCfg>(matched));
            break;
        // With no match nothing starts, and the stack rests with its former action stopped.
        default:
            break;
    }
}

}  // namespace emberdeck
