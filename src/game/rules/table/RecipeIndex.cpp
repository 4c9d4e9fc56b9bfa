// Lookups over the recipe tables (see RecipeIndex.h).
#include "game/rules/table/RecipeIndex.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"

namespace emberdeck {

namespace {

// Answers two questions about the recipe tables without walking them: which row equals a stack,
// and whether some row holds at least the given cards. EnsureBuilt turns the tables into
// exact-match maps, and three of them into Containment lists as well. The lookups go through it
// first, so a rebuild waits for the first question after a change. Lists are compared in card id
// order, so callers must pass them sorted, with one entry per id.
constexpr int kNoPersons = INT32_MIN;

// A list with an id given twice can never equal a stack's list.
bool HasRepeatedId(const RecipeIndex::Amounts& sorted) {
    for (size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i].cardId == sorted[i - 1].cardId)
            return true;
    return false;
}

// Takes the list by value, so the config row keeps its own order while the copy is sorted.
RecipeIndex::Amounts SortedById(RecipeIndex::Amounts list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const CardAmount& a, const CardAmount& b) { return a.cardId < b.cardId; });
    return list;
}

// For "holds at least": one entry per id with the largest count given for it.
RecipeIndex::Amounts MergedByMax(const RecipeIndex::Amounts& sorted) {
    // Only neighbours are merged, so the input must be sorted: {5,1}, {5,3}, {7,2} becomes {5,3},
    // {7,2}.
    RecipeIndex::Amounts out;
    for (const CardAmount& e : sorted) {
        if (!out.empty() && out.back().cardId == e.cardId)
            out.back().amount = std::max(out.back().amount, e.amount);
        else
            out.push_back(e);
    }
    return out;
}

RecipeIndex::Amounts NotManList(const NotManMadeCfg& c) {
    RecipeIndex::Amounts r = c.MatList;
    // The maker counts as one more card of the stack. If MatList names it too, its id stands
    // twice, and the row then serves the holds-at-least question but gets no exact match.
    r.push_back({c.Maker, 1});
    return SortedById(std::move(r));
}

RecipeIndex::Amounts WithPersons(int persons, const RecipeIndex::Amounts& others) {
    RecipeIndex::Amounts key;
    key.reserve(others.size() + 1);
    // The count sits under an id of its own, so the same cards with 2 and with 3 persons are
    // different keys. Building and lookup both use this helper and so agree on the form.
    key.push_back({kNoPersons, persons});
    key.insert(key.end(), others.begin(), others.end());
    return key;
}

}  // namespace

size_t RecipeIndexHash::operator()(const std::vector<CardAmount>& a) const {
    // The mixing depends on order, so the same cards in another order make a different key; this
    // is why lists are sorted before they are stored.
    uint64_t h = 1469598103934665603ull;
    for (const CardAmount& e : a) {
        h = (h ^ uint32_t(e.cardId)) * 1099511628211ull;
        h = (h ^ uint32_t(e.amount)) * 1099511628211ull;
    }
    return size_t(h);
}

void RecipeIndex::Containment::Clear() {
    rows.clear();
    needPerson.clear();
    postings.clear();
    maxNeedPerson = INT32_MIN;
}

// The row number must equal the count of rows added since Clear, because AnyContains uses the
// number in a posting to index rows and needPerson.
void RecipeIndex::Containment::Add(int row, const Amounts& entries, int persons) {
    Amounts merged = MergedByMax(entries);
    for (const CardAmount& e : merged)
        postings[e.cardId].push_back({row, e.amount});
    rows.push_back(std::move(merged));
    needPerson.push_back(persons);
    maxNeedPerson = std::max(maxNeedPerson, persons);
}

bool RecipeIndex::Containment::AnyContains(const Amounts& want, int persons) const {
    if (rows.empty())
        return false;
    // With no cards wanted only the persons matter, and the largest need settles it: rows needing
    // 1 and 3 satisfy a question for 2 but not one for 4.
    if (want.empty())
        return maxNeedPerson >= persons;
    // Walk the rows holding the rarest wanted id; check the rest of each by search.
    const std::vector<std::pair<int, int>>* shortest = nullptr;
    size_t shortestAt = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        auto it = postings.find(want[i].cardId);
        // An id that stands in no row rules out every row at once.
        if (it == postings.end())
            return false;
        // If card 5 stands in 40 rows and card 7 in 3, only those 3 rows are checked.
        if (!shortest || it->second.size() < shortest->size()) {
            shortest = &it->second;
            shortestAt = i;
        }
    }
    for (const auto& [row, count] : *shortest) {
        // A row must need at least as many persons as are offered. Tables without persons store
        // and ask kNoPersons, so this test lets their rows through.
        if (count < want[shortestAt].amount || needPerson[row] < persons)
            continue;
        const Amounts& have = rows[row];
        bool all = true;
        for (size_t i = 0; i < want.size() && all; ++i) {
            if (i == shortestAt)
                continue;
            // The binary search relies on each row being sorted by id with one entry per id, as
            // Add leaves it.
            auto it = std::lower_bound(have.begin(), have.end(), want[i].cardId,
                                       [](const CardAmount& e, int id) { return e.cardId < id; });
            all = it != have.end() && it->cardId == want[i].cardId && it->amount >= want[i].amount;
        }
        if (all)
            return true;
    }
    return false;
}

bool RecipeIndex::TablesChanged() const {
    const CfgMgr* cfg = CfgMgr::Instance;
    if (!cfg)
        return false;
    // Only row counts are compared, so a reload that keeps all five counts has to be announced
    // through Invalidate.
    return sizes_[0] != cfg->notManMadeCfgDic.size() || sizes_[1] != cfg->combineNewCfgDic.size() ||
           sizes_[2] != cfg->manLowMadeCfgDic.size() ||
           sizes_[3] != cfg->manHighMadeCfgDic.size() ||
           sizes_[4] != cfg->combineDestroyNewCfgDic.size();
}

void RecipeIndex::EnsureBuilt() {
    if (built_ && !TablesChanged())
        return;
    built_ = true;
    notManExact_.clear();
    combineExact_.clear();
    manLowByBorrow_.clear();
    manHighExact_.clear();
    destroyPairs_.clear();
    notManContain_.Clear();
    combineContain_.Clear();
    manHighContain_.Clear();
    const CfgMgr* cfg = CfgMgr::Instance;
    if (!cfg)
        return;
    sizes_[0] = cfg->notManMadeCfgDic.size();
    sizes_[1] = cfg->combineNewCfgDic.size();
    sizes_[2] = cfg->manLowMadeCfgDic.size();
    sizes_[3] = cfg->manHighMadeCfgDic.size();
    sizes_[4] = cfg->combineDestroyNewCfgDic.size();

    int row = 0;
    for (const auto& [id, c] : cfg->notManMadeCfgDic) {
        Amounts list = NotManList(*c);
        // try_emplace leaves an existing entry alone, so of two rows with equal lists the first
        // one walked is kept. A row with a repeated id is left out here but still goes into the
        // containment list, where its largest count stands.
        if (!HasRepeatedId(list))
            notManExact_.try_emplace(list, c);
        notManContain_.Add(row++, list, kNoPersons);
    }
    row = 0;
    for (const auto& [id, c] : cfg->combineNewCfgDic) {
        Amounts list = SortedById(c->IdList);
        if (!HasRepeatedId(list))
            combineExact_.try_emplace(list, c);
        combineContain_.Add(row++, list, kNoPersons);
    }
    // Borrow alone is the key, so the first row walked for a borrowed card answers for it.
    for (const auto& [id, c] : cfg->manLowMadeCfgDic)
        manLowByBorrow_.try_emplace(c->Borrow, c);
    row = 0;
    for (const auto& [id, c] : cfg->manHighMadeCfgDic) {
        Amounts list = SortedById(c->BorrowList);
        if (!HasRepeatedId(list))
            manHighExact_.try_emplace(WithPersons(c->NeedPerson, list), c);
        manHighContain_.Add(row++, list, c->NeedPerson);
    }
    for (const auto& [id, c] : cfg->combineDestroyNewCfgDic) {
        // Both CardList[0] and CardList[1] are read below, so a shorter list must be passed over.
        if (c->CardList.size() < 2) {
            ember::Log::Error("组合消失出新卡配置表: row " + std::to_string(id) +
                              " needs two card ids in CardList; the row is left out");
            continue;
        }
        // Stored both ways round, so for a row of cards 5 and 9 it does not matter which is
        // dropped on which. A pair already taken by an earlier row stays with that row.
        destroyPairs_.try_emplace({c->CardList[0], c->CardList[1]}, c);
        destroyPairs_.try_emplace({c->CardList[1], c->CardList[0]}, c);
    }
}

std::shared_ptr<const NotManMadeCfg> RecipeIndex::MatchNotManMade(const Amounts& all) {
    EnsureBuilt();
    auto it = notManExact_.find(all);
    return it == notManExact_.end() ? nullptr : it->second;
}

std::shared_ptr<const CombineNewCfg> RecipeIndex::MatchCombineNew(const Amounts& all) {
    EnsureBuilt();
    auto it = combineExact_.find(all);
    return it == combineExact_.end() ? nullptr : it->second;
}

std::shared_ptr<const ManLowMadeCfg> RecipeIndex::MatchManLowMade(int borrowId) {
    EnsureBuilt();
    auto it = manLowByBorrow_.find(borrowId);
    return it == manLowByBorrow_.end() ? nullptr : it->second;
}

std::shared_ptr<const ManHighMadeCfg> RecipeIndex::MatchManHighMade(int persons,
                                                                    const Amounts& others) {
    EnsureBuilt();
    auto it = manHighExact_.find(WithPersons(persons, others));
    return it == manHighExact_.end() ? nullptr : it->second;
}

std::shared_ptr<const CombineDestroyNewCfg> RecipeIndex::MatchCombineDestroyNew(int clickId,
                                                                                int targetId) {
    EnsureBuilt();
    auto it = destroyPairs_.find({clickId, targetId});
    return it == destroyPairs_.end() ? nullptr : it->second;
}

bool RecipeIndex::AnyNotManMadeContains(const Amounts& all) {
    EnsureBuilt();
    return notManContain_.AnyContains(all, kNoPersons);
}

bool RecipeIndex::AnyCombineNewContains(const Amounts& all) {
    EnsureBuilt();
    return combineContain_.AnyContains(all, kNoPersons);
}

bool RecipeIndex::AnyManLowMadeBorrow(int borrowId) {
    return MatchManLowMade(borrowId) != nullptr;
}

bool RecipeIndex::AnyManHighMadeContains(int persons, const Amounts& others) {
    EnsureBuilt();
    return manHighContain_.AnyContains(others, persons);
}

}  // namespace emberdeck
