// The outline rule of a press (see OutlineRule.h).
#include "game/rules/table/OutlineRule.h"
#include "game/rules/table/CardTypeOf.h"

#include <climits>

#include "game/config/CfgMgr.h"
#include "game/core/GameConst.h"
#include "game/core/SpecialCardId.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLogic.h"

namespace emberdeck {

// Decides which stacks the held one may be dropped on. The constructor works out what stays the
// same for the whole press: the held stack's make-up, its persons and its kind. Passes then tries
// the direct rules in turn for one candidate, and the first that holds settles it. RecipeSteps
// comes last, asks the RecipeIndex and keeps the answer. The held stack must not change while the
// rule is in use, since the prepared lists and the kept answers rest on it.
OutlineRule::OutlineRule(Card* clickCard) : click_(clickCard), index_(RecipeIndex::Ins) {
    CardLogic::GetStackCardAmountList(click_, clickAll_);
    clickPersons_ = CardLogic::GetStackCardPersonAmount(click_, clickOthers_);
    const CardType t = TypeOf(click_);
    clickIsMakerKind_ = t == CardType::Buildings || t == CardType::ExplorePlace;
    clickLonePerson_ = t == CardType::Person && click_->childCardsList.empty();
}

bool OutlineRule::Passes(Card* t) {
    Card* c = click_;
    if (!c || !t || !index_)
        return false;
    if (!t->enemyList.empty())
        return false;  // a card in a fight takes nothing

    const int cId = c->Id(), tId = t->Id();
    // A gold box holding less than the CostGold of row 1 is not refused here; it goes on to the
    // rules below.
    if (cId == SpecialCardId::GoldBox && tId == SpecialCardId::TravelShop && CfgMgr::Instance) {
        auto shop = CfgMgr::Instance->Get<TravelShopCfg>(CfgType::TravelShop, 1);
        if (shop && c->goldAmount >= shop->CostGold)
            return true;
    }
    if (cId == SpecialCardId::DiePerson && c->childCardsList.empty() &&
        tId == SpecialCardId::RecoverLife)
        return true;
    if (CardLogic::IsSameIdGroups(c, t))
        return true;
    if (CardLogic::IsFoodGroup(c) && CardLogic::IsFoodGroup(t))
        return true;
    if (CardLogic::IsGroup(c, CardType::Idea) && CardLogic::IsGroup(t, CardType::Idea))
        return true;
    if (CardLogic::IsGroup(c, CardType::Person) && CardLogic::IsGroup(t, CardType::Person))
        return true;
    if (tId == SpecialCardId::Market && CardLogic::IsGroupCardCanSell(c))
        return true;
    if (TypeOf(c) == CardType::Animal && tId == SpecialCardId::AnimalHouse &&
        static_cast<int>(t->childCardsList.size()) < GameConst::AnimalHouseLimit)
        return true;
    if (CardLogic::IsSingleCard(c) && CardLogic::IsSingleCard(t) &&
        index_->AnyCombineDestroyNew(cId, tId))
        return true;
    return RecipeSteps(t);
}

bool OutlineRule::RecipeSteps(Card* t) {
    // The answer depends only on the candidate's root id and make-up.
    RecipeIndex::Amounts key;
    // The root id goes in front because the borrow rule below asks for it: stacks of cards 5 and 7
    // rooted at 5 and at 7 must not share an answer.
    key.push_back({INT_MIN, t->Id()});
    CardLogic::GetStackCardAmountList(t, key);
    auto hit = memo_.find(key);
    if (hit != memo_.end())
        return hit->second;

    bool result = false;
    // Starts from a copy of the held make-up and adds the candidate's, so the tables are asked
    // about both stacks as one.
    RecipeIndex::Amounts all = clickAll_;
    CardLogic::GetStackCardAmountList(t, all);
    if (!clickIsMakerKind_ && index_->AnyNotManMadeContains(all))
        result = true;
    if (!result && index_->AnyCombineNewContains(all))
        result = true;
    if (!result && clickLonePerson_ && CardLogic::IsGroup(t, CardType::BaseRes) &&
        index_->AnyManLowMadeBorrow(t->Id()))
        result = true;
    // A held building or explore place skips this table and the one with makers. Persons of both
    // stacks are added up: 1 held and 2 in the candidate ask for a row that needs at least 3.
    if (!result && !clickIsMakerKind_) {
        RecipeIndex::Amounts others = clickOthers_;
        const int persons = clickPersons_ + CardLogic::GetStackCardPersonAmount(t, others);
        result = index_->AnyManHighMadeContains(persons, others);
    }
    memo_.emplace(std::move(key), result);
    return result;
}

}  // namespace emberdeck
