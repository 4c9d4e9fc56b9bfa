// The game counters (see GameDataMgr.h).
#include "game/rules/table/GameDataMgr.h"

#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/core/Saturate.h"
#include "game/rules/table/Card.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

// Keeps the running totals of a game. InitChapterData resets them, LoadDatasFromLocal then lays
// the saved gold and stacks over that, and the Add methods move a total by a signed amount and
// raise its event once the new value is stored. Set up the other way round, the reset would wipe
// the loaded gold.
GameDataMgr* GameDataMgr::Ins = nullptr;

GameDataMgr::GameDataMgr() {
    Ins = this;
}

GameDataMgr::~GameDataMgr() {
    // Ins may already point to a newer object, which must stay registered.
    if (Ins == this)
        Ins = nullptr;
}

void GameDataMgr::InitChapterData() {
    needFoodAmount = 0;
    cardsAmount = 0;
    personAmount = 0;
    goldAmount = 0;
    foodAmount = 0;
    cardAmountLimit = GameConst::InitCardsLimit;
    lockedPerson.Reset();
}

void GameDataMgr::LoadDatasFromLocal() {
    LocalDataMgr* local = LocalDataMgr::Ins;
    // Emptied before the check for a save, so without one no stacks from an earlier load are left
    // to rebuild.
    localCardsData.groupsCardDataList.clear();
    if (!local)
        return;
    goldAmount = HeldTo(local->GetGoldAmount(), 0, Playable::kMaxGold, "the saved gold");
    localCardsData.ReadData();
    local->ideasData.Init();
    local->tasksData.Init();
}

void GameDataMgr::AddCardsAmount(int addValue) {
    cardsAmount = SaturatingAdd(cardsAmount, addValue);
    EventClass::OnCardsAmountUpdate.Invoke();
}

// Both totals change before the single event, so a listener never meets the new person count with
// the old food need.
void GameDataMgr::AddPersonAmount(int addPerson, int addNeedFood) {
    personAmount = SaturatingAdd(personAmount, addPerson);
    needFoodAmount = SaturatingAdd(needFoodAmount, addNeedFood);
    EventClass::OnFoodAmountUpdate.Invoke();
}

void GameDataMgr::AddFoodAmount(int addValue) {
    foodAmount = SaturatingAdd(foodAmount, addValue);
    EventClass::OnFoodAmountUpdate.Invoke();
}

void GameDataMgr::AddCardLimitAmount(int addAmount) {
    cardAmountLimit = SaturatingAdd(cardAmountLimit, addAmount);
    EventClass::OnCardLimitAmountUpdate.Invoke();
}

void GameDataMgr::AddGoldAmount(int addValue) {
    goldAmount = SaturatingAdd(goldAmount, addValue);
    EventClass::OnGoldAmountUpdate.Invoke();
}

}  // namespace emberdeck
