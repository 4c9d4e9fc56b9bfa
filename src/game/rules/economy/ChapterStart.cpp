// Setting up a game (see ChapterStart.h).
#include "game/rules/economy/ChapterStart.h"

#include <string>

#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"
#include "game/core/EventClass.h"
#include "game/core/Saturate.h"
#include "game/core/TutorialState.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/CardFactoryLogic.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/rules/table/StackSceneMgr.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

void ChapterStart::StartChapter(int days) {
    GameDataMgr* data = GameDataMgr::Ins;
    if (!data)
        return;
    days = HeldTo(days, 1, Playable::kMaxYear, "the year to start in");
    data->InitChapterData();
    // The tutorial's game reads nothing saved and lays out its own cards.
    const bool tutorial = TutorialState::Showing();
    if (!tutorial)
        data->LoadDatasFromLocal();
    // Without a table a set-up stops here.
    if (!StackSceneMgr::Ins)
        return;
    LayOutTable(days, tutorial);
    // The tasks, the achievements, the save and the analytics count nothing of the
    // tutorial's game: each of them refuses it itself.
    GameTimerMgr::CountYearReached(days);
    // A continued game is saved at once, with its stacks as they came back.
    if (days > 1 && LocalDataMgr::Ins)
        LocalDataMgr::Ins->SaveGameData();
}

void ChapterStart::LayOutTable(int days, bool tutorial) {
    if (BaseAudioMgr::ins)
        BaseAudioMgr::ins->PlayBgMusic(BgMusisType::Game);
    if (GameTimerMgr::Ins)
        GameTimerMgr::Ins->StartGame(days, /*fromSave=*/!tutorial);
    ShowCardBags(tutorial);
    InitShowCards(tutorial);
    EventClass::OnTableReady.Invoke();
    // A game left in its selling phase goes on there: its meal is eaten, and the
    // year waits until the table is within the card limit.
    if (!tutorial && LocalDataMgr::Ins && LocalDataMgr::Ins->IsSavedInSellingPhase() &&
        GameTimerMgr::Ins)
        GameTimerMgr::Ins->ResumeSellingPhase();
}

void ChapterStart::ShowCardBags(bool tutorial) {
    const StackSceneMgr* table = StackSceneMgr::Ins;
    if (!CfgMgr::Instance || !table)
        return;
    const std::vector<CardBagItem*>& buttons = table->cardBagItems;
    size_t i = 0;
    for (const auto& [id, bag] : CfgMgr::Instance->cardBagCfgDic) {
        if (i >= buttons.size()) {
            ember::Log::Error("异常: card bag " + std::to_string(id) + " has no button (only " +
                              std::to_string(buttons.size()) + " on the top row)");
            break;
        }
        if (buttons[i])
            buttons[i]->InitShow(bag, tutorial);
        ++i;
    }
}

void ChapterStart::InitShowCards(bool tutorial) {
    GameDataMgr* data = GameDataMgr::Ins;
    const bool anySaved = data && !data->localCardsData.groupsCardDataList.empty();
    // The tutorial deals its own cards; a continued game has its stacks.
    if (CardFactoryLogic::Ins)
        CardFactoryLogic::Ins->ShowStartPack(!tutorial && !anySaved);
    if (!tutorial && anySaved && StackSceneMgr::Ins)
        StackSceneMgr::Ins->CreateGroupCardsFromLocalData();
}

}  // namespace emberdeck
