// Work without persons (see CardMakerProduction.h).
#include "game/rules/production/CardMakerProduction.h"

#include <memory>
#include <utility>

#include "engine/Engine.h"
#include "game/config/CombineNewCfg.h"
#include "game/config/NotManMadeCfg.h"
#include "game/core/SpecialCardId.h"
#include "game/rules/production/CardTimedActions.h"
#include "game/rules/production/ProductionOutput.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/rules/tutorial/TutorialWatch.h"

namespace emberdeck {

namespace {

constexpr const char* kMakerProduction = "non-person production";
constexpr const char* kCombining = "combining";

// The end of a maker's wait: all outputs at once, the materials used, the makers
// left lone where they lie.
void MakerOutput(Card* root, const NotManMadeCfg& c) {
    // Asked before anything is made or cleared, so a row whose card cannot be made costs the stack
    // no materials; the work is stopped instead.
    if (!ProductionOutput::CanMake(c.OutCard)) {
        ProductionOutput::LogMissingCard(c.OutCard, kMakerProduction, c.id);
        CardTimedActions::StopNotManMadeCardCor(*root);
        return;
    }
    const ember::Vec3 pos = root->Position();
    // Only the last card is made with the flag true: an OutAmount of 3 passes false, false, true.
    for (int i = 0; i < c.OutAmount; ++i)
        ProductionOutput::Make(pos, c.OutCard, i + 1 == c.OutAmount, kMakerProduction, c.id);
    if (StackSceneMgr::Ins)
        StackSceneMgr::Ins->ClearCardsExceptMaker(root, c.Maker);
    // Clearing the stack can destroy root itself when it is not one of the makers, so it is
    // checked before it is written to.
    if (!root->IsDestroyed())
        root->doingAction = CardAction::Idle;
}

// The row is held by shared pointer, here and in the callback, so it stays alive through the wait
// even if the config lets go of it.
ember::Routine NotManMadeRoutine(Card* root, std::shared_ptr<const NotManMadeCfg> c) {
    root->doingAction = CardAction::NotManMade;
    // A row that never runs keeps its stack busy until the stack is changed.
    if (c->OutAmount == ProductionOutput::EndlessOutAmount)
        co_return;
    // The task is told when the planting starts, not when the wait ends, and only for soil with
    // exactly one grape as its material.
    if (c->Maker == SpecialCardId::Soil &&
        ProductionOutput::IsExactlyOne(c->MatList, SpecialCardId::Grape))
        if (TaskMgr::Ins)
            TaskMgr::Ins->PlantGrapeOnSoil();
    // Started in a statement of its own: GCC 12 destroys the temporaries of a
    // co_await expression twice.
    const ember::RoutineHandle wait =
        Card::Routines().Start(root, CardTimedActions::ShowTimeProgressCall(
                                         root, c->WaitTime, [root, c] { MakerOutput(root, *c); }));
    co_await wait;
}

void CombineOutput(Card* root, const CombineNewCfg& c) {
    if (!ProductionOutput::CanMake(c.NewID)) {
        ProductionOutput::LogMissingCard(c.NewID, kCombining, c.id);
        CardTimedActions::StopCombineNewCardCor(*root);
        return;
    }
    // The new card is made before the group is cleared, while root still has a position to give.
    // The tutorial hears of it last, when both steps are done.
    ProductionOutput::Make(root->Position(), c.NewID, true, kCombining, c.id);
    CardLogic::ClearGroupCards(root, true);
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->OnCombineNew(c.NewID);
}

ember::Routine CombineNewRoutine(Card* root, std::shared_ptr<const CombineNewCfg> c) {
    root->doingAction = CardAction::CombineNew;
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->OnDoCardAction();
    // Started apart from the co_await for the same reason as in NotManMadeRoutine.
    const ember::RoutineHandle wait = Card::Routines().Start(
        root, CardTimedActions::ShowTimeProgressCall(root, c->WaitTime,
                                                     [root, c] { CombineOutput(root, *c); }));
    co_await wait;
}

}  // namespace

// The old work is stopped before the handle is overwritten, as a routine still running could no
// longer be stopped through the card. A null cfg therefore just ends the present work.
void CardMakerProduction::Action_NotManMade(Card& root, std::shared_ptr<const NotManMadeCfg> cfg) {
    CardTimedActions::StopNotManMadeCardCor(root);
    if (!cfg)
        return;
    root.notManMadeOutNewCardCor =
        Card::Routines().Start(&root, NotManMadeRoutine(&root, std::move(cfg)));
}

void CardMakerProduction::Action_CombineNew(Card& root,
                                            std::shared_ptr<const CombineNewCfg> newCfg) {
    // Stops first as Action_NotManMade does, so calling this again restarts the wait from the
    // beginning, and a null newCfg only cancels.
    CardTimedActions::StopCombineNewCardCor(root);
    if (!newCfg)
        return;
    root.combineNewCardCor =
        Card::Routines().Start(&root, CombineNewRoutine(&root, std::move(newCfg)));
}

}  // namespace emberdeck
