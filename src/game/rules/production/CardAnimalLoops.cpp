// What animals do on their own (see CardAnimalLoops.h).
#include "game/rules/production/CardAnimalLoops.h"

#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/rules/production/CardTimedActions.h"
#include "game/rules/production/ProductionOutput.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardThrowPos.h"

namespace emberdeck {

namespace {

constexpr const char* kAutoProduction = "automatic production";

// One hop towards a free slot: a tilt, up and over the midpoint, down on the
// slot, straight again; eased as a whole.
void Hop(Card& a) {
    ember::TweenManager& tw = ember::Engine::Ins->tweens;
    const ember::Vec3 from = a.Position();
    const ember::Vec3 to = CardThrowPos::GetANewCardRandomThrowPos(from);
    ember::Vec3 mid = (from + to) * 0.5f;
    mid.z -= a.highY;  // towards the viewer: the animal leaves the table for a moment
    const float half = a.aniTime / 2;
    a.animalJumpSeq = tw.Sequence(&a);
    a.animalJumpSeq.Append(tw.LocalRotate(&a, {0, 0, a.animalJumpAngle}, 0.01f))
        .Append(tw.Move(&a, mid, half).SetEase(ember::Ease::Linear))
        .Append(tw.Move(&a, to, half).SetEase(ember::Ease::Linear))
        .Append(tw.LocalRotate(&a, {0, 0, 0}, 0.01f))
        .SetEase(ember::Ease::InOutBack);
}

ember::Routine AnimalJumpLoop(Card* a) {
    while (a->isAnimalLoopJump) {
        // Started in a statement of its own: GCC 12 destroys the temporaries of a
        // co_await expression twice.
        const ember::RoutineHandle wait =
            Card::Routines().Start(a, CardTimedActions::WaitTimeCor(a, a->animalJumpTime));
        co_await wait;
        if (!a->isAnimalLoopJump)
            break;
        // The next wait starts at once: a hop and the following wait overlap.
        Hop(*a);
    }
}

ember::Routine AutoMadeLoop(Card* a, std::shared_ptr<const AutoMadeCfg> row) {
    if (row->SpaceTime <= 0)
        ember::Log::Error("异常: " + std::string(kAutoProduction) + " row " +
                          std::to_string(row->id) + " has no positive SpaceTime");
    while (a->isLoopAnimalAutoMade) {
        const ember::RoutineHandle wait =
            Card::Routines().Start(a, CardTimedActions::WaitTimeCor(a, row->SpaceTime));
        co_await wait;
        if (!a->isLoopAnimalAutoMade)
            break;
        if (!ProductionOutput::Make(a->Position(), row->Out, false, kAutoProduction, row->id)) {
            CardAnimalLoops::StopAnimalAutoMade(*a);
            co_return;
        }
        // An interval of no length still makes at most one card a frame.
        if (row->SpaceTime <= 0)
            co_await ember::NextFrame{};
    }
}

}  // namespace

void CardAnimalLoops::Action_AnimalJump(Card& card, const CardCfg& cardCfg) {
    if (cardCfg.cardType != CardType::Animal)
        return;
    StopAnimalJump(card);
    card.isAnimalLoopJump = true;
    card.animalJumpCor = Card::Routines().Start(&card, AnimalJumpLoop(&card));
}

void CardAnimalLoops::StopAnimalJump(Card& card) {
    card.animalJumpSeq.Kill();
    card.isAnimalLoopJump = false;
    Card::Routines().StopAndForget(card.animalJumpCor);
}

void CardAnimalLoops::Action_AnimalAutoMade(Card& card, const CardCfg& cardCfg) {
    if (!CfgMgr::Instance)
        return;
    std::shared_ptr<const AutoMadeCfg> row;
    for (const auto& [id, r] : CfgMgr::Instance->autoMadeCfgDic) {
        if (r->Maker == cardCfg.id) {
            row = r;
            break;
        }
    }
    if (!row)
        return;
    if (card.animalAutoMadeCor)
        Card::Routines().Stop(card.animalAutoMadeCor);
    card.isLoopAnimalAutoMade = true;
    card.animalAutoMadeCor = Card::Routines().Start(&card, AutoMadeLoop(&card, std::move(row)));
}

void CardAnimalLoops::StopAnimalAutoMade(Card& card) {
    card.isLoopAnimalAutoMade = false;
    Card::Routines().StopAndForget(card.animalAutoMadeCor);
}

void CardAnimalLoops::ResetAnimalAutoState(Card* animalCard) {
    if (!animalCard || animalCard->IsDestroyed() || !animalCard->cfg)
        return;
    animalCard->SetLocalRotation({0, 0, 0});
    Action_AnimalJump(*animalCard, *animalCard->cfg);
    Action_AnimalAutoMade(*animalCard, *animalCard->cfg);
}

}  // namespace emberdeck
