// The work of the stacks as the table sees it (ProductionRules): each question
// goes to the work it belongs to.
#pragma once

#include "game/core/Answering.h"
#include "game/rules/table/ProductionRules.h"

namespace emberdeck {

// Implements ProductionRules so that the table can start and stop work without knowing the
// production classes. The overrides keep no work state in this object: timers and running routines
// are remembered on the Card passed in.
class CardProduction : public ProductionRules {
public:
    // With a waitTime of zero or less the timer completes at its first step, before a frame has
    // passed.
    void ShowTimeProgress(Card& card, float waitTime, std::function<void()> call) override;
    void StopRootAction(Card* rootCard) override;
    void Action_ManMade(Card& root, std::shared_ptr<const ManHighMadeCfg> cfg) override;
    void Action_ManLowMade(Card& root, std::shared_ptr<const ManLowMadeCfg> cfg) override;
    void Action_NotManMade(Card& root, std::shared_ptr<const NotManMadeCfg> cfg) override;
    void Action_CombineNew(Card& root, std::shared_ptr<const CombineNewCfg> cfg) override;
    void DoCardStackAction(Card& card, Card* rootCard) override;
    void Action_AnimalJump(Card& card, const CardCfg& cardCfg) override;
    void StopAnimalJump(Card& card) override;
    void Action_AnimalAutoMade(Card& card, const CardCfg& cardCfg) override;
    void StopAnimalAutoMade(Card& card) override;
    void ResetAnimalAutoState(Card* animalCard) override;
    void Action_MarketSell(Card& card, const CardCfg& cardCfg) override;
    void OnClickBaoXiangKeyBtn(Card& card) override;

private:
    // Built after the ProductionRules base and destroyed before it, so the base is complete for
    // this member's whole life.
    Answering<ProductionRules> answering_{this};
};

}  // namespace emberdeck
