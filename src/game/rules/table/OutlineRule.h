// The outline rule of a press, prepared once for the held stack and then asked
// for every candidate stack: would dropping the held stack there complete or
// advance a recipe? Candidates of the same make-up share one recipe answer.
#pragma once

#include <unordered_map>
#include <vector>

#include "game/config/CardAmount.h"
#include "game/rules/table/RecipeIndex.h"

namespace emberdeck {

class Card;

class OutlineRule {
public:
    explicit OutlineRule(Card* clickCard);
    // Whether the held stack may go onto testCard's stack (testCard is a root or lone).
    bool Passes(Card* testCard);

private:
    bool RecipeSteps(Card* testCard);

    Card* click_;
    RecipeIndex* index_;
    RecipeIndex::Amounts clickAll_;     // the held stack's make-up
    RecipeIndex::Amounts clickOthers_;  // its non-person cards
    int clickPersons_ = 0;
    bool clickIsMakerKind_ = false;  // a building or a place to explore
    bool clickLonePerson_ = false;
    // Recipe answers by the candidate's make-up (ids and counts, persons as a count).
    std::unordered_map<RecipeIndex::Amounts, bool, RecipeIndexHash> memo_;
};

}  // namespace emberdeck
