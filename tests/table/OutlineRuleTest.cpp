// The fast outline rule against the rule as written (every row against every
// candidate), on random stacks over random recipe tables.
#include <random>

#include "TableFixture.h"
#include "game/config/CfgMgr.h"
#include "game/rules/hand/CardDrag.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/StackSceneMgr.h"

namespace emberdeck::test {

namespace {

// Every entry of want has an entry of the same id with at least its count in have.
bool Holds(const std::vector<CardAmount>& have, const std::vector<CardAmount>& want) {
    // Entries are compared one by one and never summed: 4001x1 and 4001x2 in have do not hold a
    // wanted 4001x3. An empty want is held by anything.
    for (const CardAmount& w : want) {
        bool found = false;
        for (const CardAmount& h : have)
            found |= h.cardId == w.cardId && h.amount >= w.amount;
        if (!found)
            return false;
    }
    return true;
}

bool OfType(const Card* root, CardType t) {
    return CardLogic::IsGroup(root, t);
}

// Steps 3 to 8 of the outline rule, walking every row of every table.
bool RecipeOutlineAsWritten(Card* c, Card* t) {
    // A destroy row names a pair, so it counts only when both sides are single cards, in either
    // order.
    const CfgMgr& cfg = *CfgMgr::Instance;
    if (CardLogic::IsSingleCard(c) && CardLogic::IsSingleCard(t))
        for (const auto& [id, row] : cfg.combineDestroyNewCfgDic)
            if ((row->CardList[0] == c->Id() && row->CardList[1] == t->Id()) ||
                (row->CardList[1] == c->Id() && row->CardList[0] == t->Id()))
                return true;
    // The row must hold the stack, not the stack the row, so an unfinished recipe already matches:
    // 4001x1 with 4002x1 fits a row of 4001x3+4002x2.
    std::vector<CardAmount> all;
    CardLogic::GetStackCardAmountList(c, t, all);
    const CardType ct = c->cfg->cardType;
    // Only the held root's own type decides this; a maker further down its stack, or in the
    // target, does not switch the two guarded tables off.
    const bool makerKind = ct == CardType::Buildings || ct == CardType::ExplorePlace;
    if (!makerKind)
        for (const auto& [id, row] : cfg.notManMadeCfgDic) {
            // A copy, because the maker is appended to it and the table's own row must stay
            // unchanged for the next pair.
            std::vector<CardAmount> r = row->MatList;
            r.push_back({row->Maker, 1});
            if (Holds(r, all))
                return true;
        }
    for (const auto& [id, row] : cfg.combineNewCfgDic)
        if (Holds(row->IdList, all))
            return true;
    if (ct == CardType::Person && c->childCardsList.empty() && OfType(t, CardType::BaseRes))
        for (const auto& [id, row] : cfg.manLowMadeCfgDic)
            if (row->Borrow == t->Id())
                return true;
    if (!makerKind) {
        std::vector<CardAmount> others;
        const int p = CardLogic::GetWillStackGroupPersonAmount(c, t, others);
        // NeedPerson is an upper limit here: a count of 1 passes a row needing 2, a count of 3
        // does not. When others is empty, Holds is true and the count alone decides.
        for (const auto& [id, row] : cfg.manHighMadeCfgDic)
            if (row->NeedPerson >= p && Holds(row->BorrowList, others))
                return true;
    }
    return false;
}

}  // namespace

TEST_F(TableTest, FastOutlineRuleOutlinesExactlyWhatTheWrittenRuleDoes) {
    // The fixed seed makes a failure repeatable. Adding or removing a draw shifts all the random
    // content after it.
    std::mt19937 rng(5);
    auto pick = [&](std::vector<int> v) { return v[rng() % v.size()]; };
    const std::vector<int> res{4001, 4002, 4003, 5002}, persons{1000, 1001}, makers{3001, 6001};
    auto list = [&](int n) {
        std::string s;
        std::vector<int> used;
        for (int i = 0; i < n; ++i) {
            int id = pick(res);
            // A repeated id is dropped, not drawn again, so list(2) may return a single entry, but
            // never an empty string.
            if (std::find(used.begin(), used.end(), id) != used.end())
                continue;
            used.push_back(id);
            s += (s.empty() ? "" : "+") + std::to_string(id) + "x" + std::to_string(1 + rng() % 3);
        }
        return s;
    };
    Content content = BaseContent();
    for (int i = 1; i <= 40; ++i) {
        content.NotMan(i, pick(makers), list(1 + rng() % 2), 5002);
        content.Combine(i, list(2), 5002);
        content.ManLow(i, pick(res), "4001%1");
        content.ManHigh(i, 1 + rng() % 2, list(1 + rng() % 2), "4001%1");
        content.CombineDestroy(i, std::to_string(pick(res)) + "," + std::to_string(pick(persons)),
                               "4001%1");
    }
    // A row naming a card twice, and one whose maker is among its materials.
    content.NotMan(90, 3001, "3001x1", 5002);
    content.Combine(90, "4001x1+4001x2", 5002);
    StartGame(content);

    std::vector<int> all{4001, 4002, 4003, 5002, 1000, 1001, 3001, 6001};
    for (int i = 0; i < 60; ++i) {
        std::vector<int> ids;
        const int n = 1 + rng() % 3;
        for (int k = 0; k < n; ++k)
            ids.push_back(pick(all));
        // Spreads the stacks over the table: x runs from -3.5 to 3.58, y cycles from -1.5 to -0.55
        // every 20 stacks.
        MakeStack(ids, {-3.5f + 0.12f * i, -1.5f + 0.05f * (i % 20), 0});
    }
    int outlined = 0, compared = 0;
    // Walks a copy, so the loop does not depend on the live list while outlines are set and
    // cleared. Cards with a groupCard are skipped on both sides, leaving roots.
    for (Card* held : std::vector<Card*>(CardLifeLogic::Ins->cardsList)) {
        if (held->groupCard)
            continue;
        std::vector<Card*> expected;
        for (Card* t : CardLifeLogic::Ins->cardsList) {
            if (t == held || t->groupCard)
                continue;
            // The quick checks before the recipes are shared; the recipe walk is what is sped up.
            if (CardLogic::IsSameIdGroups(held, t) ||
                (CardLogic::IsFoodGroup(held) && CardLogic::IsFoodGroup(t)) ||
                (OfType(held, CardType::Idea) && OfType(t, CardType::Idea)) ||
                (OfType(held, CardType::Person) && OfType(t, CardType::Person)) ||
                RecipeOutlineAsWritten(held, t))
                expected.push_back(t);
        }
        CardDrag::Ins->FindCanStackCardsGroup(held);
        std::vector<Card*> got;
        for (auto& r : CardDrag::Ins->willStackRootCardList)
            got.push_back(r.Get());
        // Both lists are compared in order, so the fast rule must also keep the order of cardsList
        // and add no card twice.
        EXPECT_EQ(got, expected);
        outlined += int(got.size());
        ++compared;
        // Clears this card's outlines and results so that none can count for the next one.
        CardDrag::Ins->HideAllLineBorder();
        CardDrag::Ins->ClearWillStackRootCardList();
    }
    // Two empty lists are equal too, so these minimums keep the test from passing without having
    // compared anything of substance.
    EXPECT_GT(outlined, 50);  // the content does outline a fair share
    EXPECT_GT(compared, 40);
}

}  // namespace emberdeck::test
