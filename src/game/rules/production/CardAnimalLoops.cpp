// What animals (and every card with an automatic production row) do on their
// own: hop about the table every few seconds, and make a card at intervals,
// free or penned in the animal house.
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CardCfg.h"
#include "game/config/CfgMgr.h"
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
            Card::Routines().Start(a, a->WaitTimeCor(a->animalJumpTime));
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
        const ember::RoutineHandle wait = Card::Routines().Start(a, a->WaitTimeCor(row->SpaceTime));
        co_await wait;
        if (!a->isLoopAnimalAutoMade)
            break;
        if (!ProductionOutput::Make(a->Position(), row->Out, false, kAutoProduction, row->id)) {
            a->StopAnimalAutoMade();
            co_return;
        }
        // An interval of no length still makes at most one card a frame.
        if (row->SpaceTime <= 0)
            co_await ember::NextFrame{};
    }
}

}  // namespace

void Card::Action_AnimalJump(const CardCfg& cardCfg) {
    if (cardCfg.cardType != CardType::Animal)
        return;
    StopAnimalJump();
    isAnimalLoopJump = true;
    animalJumpCor = Routines().Start(this, AnimalJumpLoop(this));
}

void Card::StopAnimalJump() {
    animalJumpSeq.Kill();
    isAnimalLoopJump = false;
    Routines().StopAndForget(animalJumpCor);
}

void Card::Action_AnimalAutoMade(const CardCfg& cardCfg) {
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
    if (animalAutoMadeCor)
        Routines().Stop(animalAutoMadeCor);
    isLoopAnimalAutoMade = true;
    animalAutoMadeCor = Routines().Start(this, AutoMadeLoop(this, std::move(row)));
}

void Card::StopAnimalAutoMade() {
    isLoopAnimalAutoMade = false;
    Routines().StopAndForget(animalAutoMadeCor);
}

void Card::ResetAnimalAutoState(Card* animalCard) {
    if (!animalCard || animalCard->IsDestroyed() || !animalCard->cfg)
        return;
    animalCard->SetLocalRotation({0, 0, 0});
    animalCard->Action_AnimalJump(*animalCard->cfg);
    animalCard->Action_AnimalAutoMade(*animalCard->cfg);
}

}  // namespace emberdeck
