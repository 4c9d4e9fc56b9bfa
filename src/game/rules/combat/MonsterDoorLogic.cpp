// Monster doors (see MonsterDoorLogic.h).
#include "game/rules/combat/MonsterDoorLogic.h"

#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"
#include "game/config/MonsteDoorCfg.h"
#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/core/SpecialCardId.h"
#include "game/core/TutorialState.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/rules/table/ProductionRules.h"
#include "game/rules/table/StackSceneMgr.h"

namespace emberdeck {

MonsterDoorLogic* MonsterDoorLogic::Ins = nullptr;

namespace {

// The door's monsters come out and it closes behind them.
void ReleaseMonsters(Card* door, std::shared_ptr<const MonsteDoorCfg> cfg) {
    const ember::Vec3 at = door->Position();
    for (int i = 0; i < cfg->MonsterAmount; ++i) {
        const std::optional<int> id = CardLogic::TryRandomCardFromSeedList(cfg->MonsterSeed);
        if (id && StackSceneMgr::Ins)
            StackSceneMgr::Ins->CreateANewCard(at, *id, nullptr);
    }
    if (CardLifeLogic::Ins)
        CardLifeLogic::Ins->DestroyACardSelf(door);
}

// Decided a frame after the door is shown: it is shown while it is being made
// (or restored), before the table counts it, and must not go or act before that.
ember::Routine DoorCor(Card* door, int years) {
    co_await ember::NextFrame{};
    std::shared_ptr<const MonsteDoorCfg> cfg = MonsterDoorLogic::GetYearCfg(years);
    if (!cfg) {
        if (CardLifeLogic::Ins)
            CardLifeLogic::Ins->DestroyACardSelf(door);
        co_return;
    }
    if (ProductionRules::Ins)
        ProductionRules::Ins->ShowTimeProgress(*door, cfg->WaitTime,
                                               [door, cfg] { ReleaseMonsters(door, cfg); });
}

}  // namespace

MonsterDoorLogic::MonsterDoorLogic() {
    Ins = this;
    newYearSub_ = EventClass::OnNewYear.Add([this](int years) { CreateMonsterDoorCard(years); });
    // Every card shown is looked at with the clock's year: a door counts down to
    // the monsters of its year, or goes when the year has none.
    cardShownSub_ = EventClass::OnCardShown.Add([this](Card* card) {
        if (GameTimerMgr::Ins)
            DoAction(card, GameTimerMgr::Ins->spendDays);
    });
}

MonsterDoorLogic::~MonsterDoorLogic() {
    EventClass::OnNewYear.Remove(newYearSub_);
    EventClass::OnCardShown.Remove(cardShownSub_);
    if (Ins == this)
        Ins = nullptr;
}

std::shared_ptr<const MonsteDoorCfg> MonsterDoorLogic::GetYearCfg(int years) {
    if (!CfgMgr::Instance || CfgMgr::Instance->monsterDoorCfgDic.empty())
        return nullptr;
    const auto& doors = CfgMgr::Instance->monsterDoorCfgDic;
    std::shared_ptr<const MonsteDoorCfg> last = doors.Find(static_cast<int>(doors.size()));
    if (!last) {
        // The records are numbered 1, 2, ... in table order; a table that is not
        // goes on with its last record.
        ember::Log::Error("异常: the monster door table's records are not numbered 1 to " +
                          std::to_string(doors.size()) + "; its last record is taken as the last");
        last = doors.at(doors.size() - 1).second;
    }
    if (years <= last->Year) {
        for (const auto& [id, door] : doors)
            if (door->Year == years)
                return door;
        return nullptr;
    }
    if ((years - last->Year) % GameConst::MonsterDoorSpaceYear == 0)
        return last;
    return nullptr;
}

void MonsterDoorLogic::CreateMonsterDoorCard(int years) {
    if (GetYearCfg(years))
        CreateAndShowCard();
}

void MonsterDoorLogic::CreateAndShowCard() {
    if (!CardLifeLogic::Ins)
        return;
    if (Card* door = CardLifeLogic::Ins->New(CardLogic::RandomCardPos(), SpecialCardId::MonsterDoor,
                                             nullptr, false))
        door->ShowCardUI();
}

void MonsterDoorLogic::DoAction(Card* monsterDoorCard, int years) {
    if (!monsterDoorCard || monsterDoorCard->Id() != SpecialCardId::MonsterDoor)
        return;
    // The tutorial plays its door in a year of its own.
    if (TutorialState::Showing())
        years = TutorialState::Ins->monsterTestDay;
    ember::Engine::Ins->routines.Start(monsterDoorCard, DoorCor(monsterDoorCard, years));
}

}  // namespace emberdeck
