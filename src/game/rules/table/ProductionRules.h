// What the table asks of the work of its stacks without knowing it: a stack that
// matched a recipe starts its work, a stack taken apart stops it, a card shown on
// the table starts its own loops (an animal's hops and its production, the
// market's sales), a picked-up animal stops hopping and one put down starts
// again, the chest's key is pressed; a monster door counts down on its bar. CardProduction, in the
// production rules, answers and fills Ins while it lives. With none nothing on the table works.
#pragma once

#include <functional>
#include <memory>

namespace emberdeck {

class Card;
struct CardCfg;
struct CombineNewCfg;
struct ManHighMadeCfg;
struct ManLowMadeCfg;
struct NotManMadeCfg;

class ProductionRules {
public:
    static inline ProductionRules* Ins = nullptr;

    // A progress bar of waitTime game seconds on the card, then call.
    virtual void ShowTimeProgress(Card& card, float waitTime, std::function<void()> call) = 0;
    // Stops every action of the stack whose root is rootCard.
    virtual void StopRootAction(Card* rootCard) = 0;
    virtual void Action_ManMade(Card& root, std::shared_ptr<const ManHighMadeCfg> cfg) = 0;
    virtual void Action_ManLowMade(Card& root, std::shared_ptr<const ManLowMadeCfg> cfg) = 0;
    virtual void Action_NotManMade(Card& root, std::shared_ptr<const NotManMadeCfg> cfg) = 0;
    virtual void Action_CombineNew(Card& root, std::shared_ptr<const CombineNewCfg> cfg) = 0;
    // Matches the stack whose root is rootCard and starts what it makes, with card
    // as the one laid on it (the stack rules' CardLogic::DoCardStackAction). The
    // life of cards asks it of a stack it has just restored.
    virtual void DoCardStackAction(Card& card, Card* rootCard) = 0;

    // The loops a card shown on the table starts; each leaves alone the cards it
    // does not concern.
    virtual void Action_AnimalJump(Card& card, const CardCfg& cardCfg) = 0;
    virtual void StopAnimalJump(Card& card) = 0;
    virtual void Action_AnimalAutoMade(Card& card, const CardCfg& cardCfg) = 0;
    virtual void StopAnimalAutoMade(Card& card) = 0;
    // An animal back on its own: it hops and makes its cards again.
    virtual void ResetAnimalAutoState(Card* animalCard) = 0;
    virtual void Action_MarketSell(Card& card, const CardCfg& cardCfg) = 0;
    virtual void OnClickBaoXiangKeyBtn(Card& card) = 0;

protected:
    ~ProductionRules() = default;
};

}  // namespace emberdeck
