// The reference checks of one loaded set of tables: every card a table names
// exists, seed lists can draw, rows can match, the numbering the panels rely on
// holds, and the tasks and achievements can be reached. The card and recipe
// tables are checked in ReferenceChecker.cpp, tasks, achievements and the card
// tree in ProgressReferences.cpp.
#pragma once

#include <utility>
#include <vector>

#include "game/config/CardAmount.h"
#include "game/config/ContentProblems.h"
#include "game/core/CardType.h"

namespace emberdeck {

class CfgMgr;

class ReferenceChecker {
public:
    ReferenceChecker(const CfgMgr& cfg, ContentProblems& out) : cfg_(cfg), out_(out) {}
    void Run();

private:
    static constexpr int kEndless = 999;           // OutAmount of an exploration or an idle maker
    static constexpr int kAchieveStars = 3;        // thresholds per achievement
    using Key = std::vector<std::pair<int, int>>;  // an amount list as a sortable key
    static Key KeyOf(std::vector<CardAmount> list);

    bool Exists(int cardId) const;
    static CardType Kind(int cardId) { return CardTypeOfId(cardId); }
    void Card(const char* table, int id, const char* field, int cardId);
    void CardOfKind(const char* table, int id, const char* field, int cardId, CardType kind,
                    const char* kindName);
    void Seed(const char* table, int id, const char* field, const std::vector<CardAmount>& list,
              bool negativeIdsMeanNothing = false);
    void Recipe(const char* table, int id, const char* field, const std::vector<CardAmount>& list);
    void Positive(const char* table, int id, const char* field, double value);
    template <class Dic>
    void Numbered(const char* table, const Dic& dic);
    bool ExplorationOf(int placeId) const;
    bool RecipeMakes(int cardId, const Key& ingredients) const;

    void Cards();
    void Recipes();
    void Shadowed();
    void Doors();
    void Shops();
    void StartCards();
    void Bags();
    void Tasks();
    void TaskRecipes();
    void Achievements();
    void Tree();

    const CfgMgr& cfg_;
    ContentProblems& out_;
};

// Records the panels address by number: ids 1, 2, 3 ... in table order.
template <class Dic>
void ReferenceChecker::Numbered(const char* table, const Dic& dic) {
    int expected = 1;
    for (const auto& [id, record] : dic) {
        if (id != expected)
            out_.Add(
                table, id, "ID",
                "ids must run 1, 2, 3 ... in table order; expected " + std::to_string(expected));
        expected = id + 1;
    }
}

}  // namespace emberdeck
