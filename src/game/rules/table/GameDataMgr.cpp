// The game counters and the order of setting up a game (see GameDataMgr.h).
#include "game/rules/table/GameDataMgr.h"

#include <string>

#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/core/Saturate.h"
#include "game/core/TutorialState.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/progress/AchieveMgr.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/GameTable.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

GameDataMgr* GameDataMgr::Ins = nullptr;

GameDataMgr::GameDataMgr() {
    Ins = this;
}

GameDataMgr::~GameDataMgr() {
    if (Ins == this)
        Ins = nullptr;
}

void GameDataMgr::StartChapter(int days) {
    days = HeldTo(days, 1, Playable::kMaxYear, "the year to start in");
    InitChapterData();
    // The tutorial's game reads nothing saved and lays out its own cards.
    const bool tutorial = TutorialState::Showing();
    if (!tutorial)
        LoadDatasFromLocal();
    InitGame(days, tutorial);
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
    localCardsData.groupsCardDataList.clear();
    if (!local)
        return;
    goldAmount = HeldTo(local->GetGoldAmount(), 0, Playable::kMaxGold, "the saved gold");
    localCardsData.ReadData();
    local->ideasData.Init();
    local->tasksData.Init();
}

void GameDataMgr::InitGame(int days, bool tutorial) {
    GameTable* table = GameTable::Ins;
    if (!table)
        return;
    table->Init(days, tutorial);
    // The tasks, the achievements, the save and the analytics count nothing of the
    // tutorial's game: each of them refuses it itself.
    if (TaskMgr::Ins)
        TaskMgr::Ins->CountGameDays(days);
    if (AchieveMgr::Ins)
        AchieveMgr::Ins->SurvivalDay(days);
    if (LocalDataMgr::Ins)
        LocalDataMgr::Ins->SetMaxGameDay(days);
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::GameNewDay, "GameDay",
                                             std::to_string(days));
    // A continued game is saved at once, with its stacks as they came back.
    if (days > 1 && LocalDataMgr::Ins)
        LocalDataMgr::Ins->SaveGameData();
}

void GameDataMgr::AddCardsAmount(int addValue) {
    cardsAmount = SaturatingAdd(cardsAmount, addValue);
    EventClass::OnCardsAmountUpdate.Invoke();
}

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
