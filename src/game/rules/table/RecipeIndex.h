// Lookups over the recipe tables so that matching a stack and outlining the
// targets of a press stay fast with large tables. Each answer is the one a walk of
// the table in file order would give: the first matching row for the stack rules,
// whether any row qualifies for the outline rule. Rebuilt when the tables reload.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/config/CardAmount.h"

namespace emberdeck {

struct ManHighMadeCfg;
struct ManLowMadeCfg;
struct NotManMadeCfg;
struct CombineNewCfg;
struct CombineDestroyNewCfg;

// Hash of an amount list (ids and counts in order).
struct RecipeIndexHash {
    size_t operator()(const std::vector<CardAmount>& a) const;
};

class RecipeIndex {
public:
    using Amounts = std::vector<CardAmount>;  // sorted by card id, one entry per id

    // The table's index (StackSceneMgr::recipeIndex), set by the table manager when
    // it is made and cleared when it goes; none without a table.
    static inline RecipeIndex* Ins = nullptr;

    void Invalidate() { built_ = false; }
    void EnsureBuilt();

    // ---- the stack rules: the first row in table order whose list equals the stack ----
    std::shared_ptr<const NotManMadeCfg> MatchNotManMade(const Amounts& all);
    std::shared_ptr<const CombineNewCfg> MatchCombineNew(const Amounts& all);
    std::shared_ptr<const ManLowMadeCfg> MatchManLowMade(int borrowId);
    std::shared_ptr<const ManHighMadeCfg> MatchManHighMade(int persons, const Amounts& others);
    std::shared_ptr<const CombineDestroyNewCfg> MatchCombineDestroyNew(int clickId, int targetId);

    // ---- the outline rule: whether some row holds at least these cards ----
    bool AnyNotManMadeContains(const Amounts& all);
    bool AnyCombineNewContains(const Amounts& all);
    bool AnyManLowMadeBorrow(int borrowId);
    bool AnyManHighMadeContains(int persons, const Amounts& others);
    bool AnyCombineDestroyNew(int clickId, int targetId) {
        return MatchCombineDestroyNew(clickId, targetId) != nullptr;
    }

private:
    // One table's rows as lists with, per card id, the rows that hold it.
    struct Containment {
        std::vector<Amounts> rows;    // per row: (id, the largest count of that id), sorted by id
        std::vector<int> needPerson;  // person production only
        std::unordered_map<int, std::vector<std::pair<int, int>>> postings;  // id -> (row, count)
        int maxNeedPerson = INT32_MIN;
        void Add(int row, const Amounts& entries, int persons);
        void Clear();
        bool AnyContains(const Amounts& want, int persons) const;
    };
    using ExactKeyHash = RecipeIndexHash;

    bool built_ = false;
    size_t sizes_[5] = {};
    std::unordered_map<Amounts, std::shared_ptr<const NotManMadeCfg>, ExactKeyHash> notManExact_;
    std::unordered_map<Amounts, std::shared_ptr<const CombineNewCfg>, ExactKeyHash> combineExact_;
    std::unordered_map<int, std::shared_ptr<const ManLowMadeCfg>> manLowByBorrow_;
    // Keyed by the person count as a leading entry of id INT32_MIN, then the list.
    std::unordered_map<Amounts, std::shared_ptr<const ManHighMadeCfg>, ExactKeyHash> manHighExact_;
    std::map<std::pair<int, int>, std::shared_ptr<const CombineDestroyNewCfg>> destroyPairs_;
    Containment notManContain_, combineContain_, manHighContain_;
    bool TablesChanged() const;
};

}  // namespace emberdeck
