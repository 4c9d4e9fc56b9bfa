// The switch between the start screen and the table (see GameMgr.h).
#include "game/view/start/GameMgr.h"

#include "engine/core/Node.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/rules/economy/CardFactoryLogic.h"
#include "game/rules/economy/ChapterStart.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/YearEnd.h"
#include "game/rules/economy/YearMeal.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/platform/GameSdkPanel.h"
#include "game/view/platform/TimeToRestPanel.h"
#include "game/view/progress/LeftInfoPanel.h"
#include "game/view/progress/TaskGuidePanel.h"

namespace emberdeck {

GameMgr* GameMgr::Ins = nullptr;

GameMgr::GameMgr() {
    Ins = this;
}

GameMgr::~GameMgr() {
    // A manager created later may already have taken Ins, and then it is left alone.
    if (Ins == this)
        Ins = nullptr;
}

void GameMgr::Start() {
    // Keeping the screen awake and the frame-rate target are the host's settings.
    InitData();
    InitShow();
}

void GameMgr::InitData() {
    // Runs at the start and again on each return to the start screen, so both begin from chapter 1
    // and freshly initialised achievement rewards.
    if (GameDataMgr::Ins)
        GameDataMgr::Ins->curChapter = 1;
    if (LocalDataMgr::Ins)
        LocalDataMgr::Ins->gotAchieveReward.Init();
}

void GameMgr::InitShow() {
    // True only when LocalDataMgr exists, which is why the day can be read below without another
    // null check. Without a save the day is 1.
    const bool saved = LocalDataMgr::Ins && LocalDataMgr::Ins->IsSavedGameDays();
    if (continueLastBtn)
        continueLastBtn->SetActive(saved);
    lastGameDay = saved ? LocalDataMgr::Ins->GetGameDays() : 1;
}

void GameMgr::ShowTable(bool show) {
    if (stackSceneRoot)
        stackSceneRoot->SetActive(show);
    if (gameUICanvasObj)
        gameUICanvasObj->SetActive(show);
    if (gameUIObj)
        gameUIObj->SetActive(show);
}

void GameMgr::StartNewGame() {
    ShowTable(true);
    // The tutorial's game clears nothing: the save refuses that itself.
    if (LocalDataMgr::Ins)
        LocalDataMgr::Ins->ClearChapter();
    lastGameDay = 1;
    ChapterStart::StartChapter(1);
    if (loginPanel)
        loginPanel->SetActive(false);
}

void GameMgr::StartLastGame() {
    ShowTable(true);
    ChapterStart::StartChapter(lastGameDay);
    if (LeftInfoPanel::Ins)
        LeftInfoPanel::Ins->Init();
    if (loginPanel)
        loginPanel->SetActive(false);
}

void GameMgr::ReturnToLogin() {
    ShowTable(false);
    if (loginPanel)
        loginPanel->SetActive(true);
    // The cleanup comes before InitData and InitShow. InitShow then reads the save again, so the
    // continue button and the day match the game just left.
    ClearGameTempCache();
    InitData();
    InitShow();
    if (BaseAudioMgr::ins)
        BaseAudioMgr::ins->PlayBgMusic(BgMusisType::Login);
}

void GameMgr::ClearGameTempCache() {
    // The year-end panels close first, before the cards go: the selling phase
    // would otherwise read the emptied table as sold and start a new year.
    if (GameUIMgr::Ins)
        GameUIMgr::Ins->ClearTemp();
    // The gate and the break offer belong to the game being left: an advert that
    // answers later finds them closed and rewards nothing.
    if (GameSdkPanel::Ins)
        GameSdkPanel::Ins->Hide();
    if (TimeToRestPanel::Ins)
        TimeToRestPanel::Ins->Hide();
    if (YearEnd::Ins)
        YearEnd::Ins->ClearTemp();
    if (YearMeal::Ins)
        YearMeal::Ins->ClearTemp();
    if (CardLifeLogic::Ins)
        CardLifeLogic::Ins->ClearTemp();
    if (StackSceneMgr::Ins)
        StackSceneMgr::Ins->ClearTemp();
    if (CardFactoryLogic::Ins)
        CardFactoryLogic::Ins->ClearTemp();
    if (GameTimerMgr::Ins)
        GameTimerMgr::Ins->ClearTemp();
    if (TaskGuidePanel::Ins)
        TaskGuidePanel::Ins->Hide();
}

}  // namespace emberdeck
