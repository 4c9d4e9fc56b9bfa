// The work of the stacks as the table sees it (see CardProduction.h).
#include "game/rules/production/CardProduction.h"

#include <utility>

#include "game/rules/production/CardAnimalLoops.h"
#include "game/rules/production/CardMakerProduction.h"
#include "game/rules/production/CardMarketAndChest.h"
#include "game/rules/production/CardPersonProduction.h"
#include "game/rules/production/CardTimedActions.h"
#include "game/rules/table/CardLogic.h"

namespace emberdeck {

// Passes the table's calls on to the classes that carry them out, adding no checks or state here.
// Timers and stops go to CardTimedActions, work by persons to CardPersonProduction, makers and
// combining to CardMakerProduction, animals to CardAnimalLoops, and the market and chest to
// CardMarketAndChest. Null handling and restarting are therefore decided in those classes.
void CardProduction::ShowTimeProgress(Card& card, float waitTime, std::function<void()> call) {
    CardTimedActions::ShowTimeProgress(card, waitTime, std::move(call));
}

// A null or destroyed root is ignored. The animal loops outlive this stop, which is why they have
// stops of their own below.
void CardProduction::StopRootAction(Card* rootCard) {
    CardTimedActions::StopRootAction(rootCard);
}

// A running person production is stopped first, so a null cfg amounts to a plain stop.
void CardProduction::Action_ManMade(Card& root, std::shared_ptr<const ManHighMadeCfg> cfg) {
    CardPersonProduction::Action_ManMade(root, std::move(cfg));
}

// Restarting keeps the harvests already counted on a pile card: with an OutAmount of 5 and two
// harvests done, the next run starts from 3.
void CardProduction::Action_ManLowMade(Card& root, std::shared_ptr<const ManLowMadeCfg> cfg) {
    CardPersonProduction::Action_ManLowMade(root, std::move(cfg));
}

void CardProduction::Action_NotManMade(Card& root, std::shared_ptr<const NotManMadeCfg> cfg) {
    CardMakerProduction::Action_NotManMade(root, std::move(cfg));
}

void CardProduction::Action_CombineNew(Card& root, std::shared_ptr<const CombineNewCfg> cfg) {
    CardMakerProduction::Action_CombineNew(root, std::move(cfg));
}

// The choice of what a stack does belongs to CardLogic on the table's side, not to a production
// class.
void CardProduction::DoCardStackAction(Card& card, Card* rootCard) {
    CardLogic::DoCardStackAction(card, rootCard);
}

void CardProduction::Action_AnimalJump(Card& card, const CardCfg& cardCfg) {
    CardAnimalLoops::Action_AnimalJump(card, cardCfg);
}

void CardProduction::StopAnimalJump(Card& card) {
    CardAnimalLoops::StopAnimalJump(card);
}

void CardProduction::Action_AnimalAutoMade(Card& card, const CardCfg& cardCfg) {
    CardAnimalLoops::Action_AnimalAutoMade(card, cardCfg);
}

void CardProduction::StopAnimalAutoMade(Card& card) {
    CardAnimalLoops::StopAnimalAutoMade(card);
}

void CardProduction::ResetAnimalAutoState(Card* animalCard) {
    CardAnimalLoops::ResetAnimalAutoState(animalCard);
}

void CardProduction::Action_MarketSell(Card& card, const CardCfg& cardCfg) {
    CardMarketAndChest::Action_MarketSell(card, cardCfg);
}

// The gate's callback holds a Ref to the card, so a chest destroyed before the answer comes is
// skipped.
void CardProduction::OnClickBaoXiangKeyBtn(Card& card) {
    CardMarketAndChest::OnClickBaoXiangKeyBtn(card);
}

}  // namespace emberdeck
