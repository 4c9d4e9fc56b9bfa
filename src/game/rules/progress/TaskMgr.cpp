// The tasks of the running game (see TaskMgr.h).
#include "game/rules/progress/TaskMgr.h"

#include <string>

#include "engine/log/Log.h"
#include "game/config/CfgMgr.h"
#include "game/config/TaskCfg.h"
#include "game/core/EventClass.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/CardLogic.h"
#include "game/save/LocalDataMgr.h"

namespace emberdeck {

// Turns reports of game events into finished tasks. A trigger looks up the tasks of its type in
// the config and matches them by position, target, value or a count of live cards, then passes an
// unfinished match to SetTaskFinished. That records it in the save first, and only then announces
// it and plays a sound. Cards made and ideas learnt arrive through event subscriptions held from
// constructor to destructor; the other triggers are plain public methods.
TaskMgr* TaskMgr::Ins = nullptr;

TaskMgr::TaskMgr() {
    Ins = this;
    // Heard before the achievements hear it (they are made after the tasks).
    cardMadeSub_ = EventClass::OnCardMade.Add([this](int cardId) {
        GotNewCard(cardId);
        OnlineHaveIdCard(cardId);
        OnlineHaveTypeCard(cardId);
    });
    // The idea's id is ignored: CountGotIdeas reads the learnt list in the save, so the idea must
    // be stored there before the event fires.
    newIdeaSub_ = EventClass::OnGotNewIdea.Add([this](int) { CountGotIdeas(); });
}

TaskMgr::~TaskMgr() {
    // The handlers captured this, so a subscription left behind would call into a destroyed
    // object.
    EventClass::OnCardMade.Remove(cardMadeSub_);
    EventClass::OnGotNewIdea.Remove(newIdeaSub_);
    // If a newer TaskMgr has taken over Ins, its pointer is left alone.
    if (Ins == this)
        Ins = nullptr;
}

// Without a save a task reads as unfinished, but SetTaskFinished then stops too, so nothing is
// announced.
bool TaskMgr::IsFinished(int taskId) {
    return LocalDataMgr::Ins && LocalDataMgr::Ins->tasksData.IsFinishTask(taskId);
}

const TaskMgr::TaskList* TaskMgr::TasksOf(TaskType type) {
    if (!CfgMgr::Instance)
        return nullptr;
    const auto& byType = CfgMgr::Instance->taskCfgTypesDic;
    auto it = byType.find(type);
    // An empty list is reported like a missing type, which lets OnceTask take front() without a
    // check of its own.
    if (it == byType.end() || it->second.empty())
        return nullptr;
    return &it->second;
}

void TaskMgr::FinishFirstWithTarget(TaskType type, int targetCard) {
    const TaskList* tasks = TasksOf(type);
    if (!tasks)
        return;
    // Only the first task of this target is looked at: a second one with the
    // same target is never reached this way.
    for (const auto& t : *tasks) {
        if (t->TargetCard != targetCard)
            continue;
        if (!IsFinished(t->id))
            SetTaskFinished(*t);
        return;
    }
}

void TaskMgr::FinishEveryReached(TaskType type, int amount) {
    const TaskList* tasks = TasksOf(type);
    if (!tasks)
        return;
    // One report can finish several tasks: with values 10, 50 and 100, an amount of 60 finishes
    // the first two and leaves the third. The amount is a total, not a gain.
    for (const auto& t : *tasks)
        if (!IsFinished(t->id) && amount >= t->TaskValue)
            SetTaskFinished(*t);
}

void TaskMgr::OnceTask(TaskType type) {
    const TaskList* tasks = TasksOf(type);
    if (!tasks) {
        ember::Log::Error("找不到任务类型为" + TaskTypeName(type) + "的配置项");
        return;
    }
    const auto& first = tasks->front();
    if (!IsFinished(first->id))
        SetTaskFinished(*first);
}

// Every trigger ends here. A task is told finished only once it is recorded: the
// save keeps nothing of the tutorial's game, so no task is finished there.
void TaskMgr::SetTaskFinished(const TaskCfg& cfg) {
    if (!LocalDataMgr::Ins || !LocalDataMgr::Ins->tasksData.SetFinish(cfg.id))
        return;
    // Sent before the sound and independent of it, so a game without audio still announces the
    // task.
    EventClass::OnTaskFinished.Invoke(cfg.id);
    if (BaseAudioMgr::ins)
        BaseAudioMgr::ins->Play(AudioIndex::TaskFinish);
}

// ---- the triggers ----

void TaskMgr::GotNewCard(int cardId) {
    FinishFirstWithTarget(TaskType::GotNewCard, cardId);
}

void TaskMgr::OnlineHaveIdCard(int cardId) {
    const TaskList* tasks = TasksOf(TaskType::OnlineHaveIdCard);
    if (!tasks)
        return;
    for (const auto& t : *tasks) {
        if (t->TargetCard != cardId)
            continue;
        // The new card only prompts the check; what counts is how many cards of this id are live.
        // With TaskValue 3, two live cards finish nothing. IsFinished is tested first to spare the
        // count.
        if (!IsFinished(t->id) && CardLifeLogic::CountLiveCards([cardId](const Card& c) {
                                      return c.Id() == cardId;
                                  }) >= t->TaskValue)
            SetTaskFinished(*t);
        return;
    }
}

void TaskMgr::OnlineHaveTypeCard(int cardId) {
    const TaskList* tasks = TasksOf(TaskType::OnlineHaveTypeCard);
    if (!tasks)
        return;
    const CardType kind = CardLogic::GetCardType(cardId);
    int live = -1;  // counted once, at the first task of this kind
    for (const auto& t : *tasks) {
        // TargetCard stands for its whole kind here: a live card of the same type counts, whatever
        // its id.
        if (CardLogic::GetCardType(t->TargetCard) != kind || IsFinished(t->id))
            continue;
        if (live < 0)
            live = CardLifeLogic::CountLiveCards(
                [kind](const Card& c) { return c.cfg && c.cfg->cardType == kind; });
        if (live >= t->TaskValue)
            SetTaskFinished(*t);
    }
}

void TaskMgr::OnlineHaveGoldAmount(int goldAmount) {
    FinishEveryReached(TaskType::OnlineHaveGoldAmount, goldAmount);
}

void TaskMgr::CountGameDays(int gameDays) {
    FinishEveryReached(TaskType::CountGameDays, gameDays);
}

void TaskMgr::SellCard() {
    OnceTask(TaskType::SellCard);
}

void TaskMgr::UnlockCardBag(int cardBagId) {
    const TaskList* tasks = TasksOf(TaskType::UnlockCardBag);
    if (!tasks)
        return;
    // The bag's number sits in TaskValue, not TargetCard, and must match exactly: buying bag 3
    // does not finish a task for bag 2.
    for (const auto& t : *tasks) {
        if (t->TaskValue != cardBagId)
            continue;
        if (!IsFinished(t->id))
            SetTaskFinished(*t);
        return;
    }
}

void TaskMgr::KillMonster(int monsterId) {
    FinishFirstWithTarget(TaskType::KillMonster, monsterId);
}

void TaskMgr::ExplorePlace(int placeCardId) {
    FinishFirstWithTarget(TaskType::ExplorePlace, placeCardId);
}

void TaskMgr::CountGotIdeas() {
    if (!LocalDataMgr::Ins)
        return;
    // The total is read afresh from the save each time, so an earlier report that was missed is
    // made up by the next one.
    FinishEveryReached(TaskType::CountGotIdeas,
                       static_cast<int>(LocalDataMgr::Ins->ideasData.ideaIdList.ids.size()));
}

void TaskMgr::OpenIdeaPanel() {
    OnceTask(TaskType::OpenIdeaPanel);
}

void TaskMgr::ApplyIdeaToDesk() {
    OnceTask(TaskType::ApplyIdeaToDesk);
}

void TaskMgr::KillAnyMonster(int monsterId) {
    // Other kinds of card are turned away here because OnceTask itself looks at no id.
    if (CardLogic::GetCardType(monsterId) != CardType::Monster)
        return;
    OnceTask(TaskType::KillAnyMonster);
}

void TaskMgr::OpenBaoXiang() {
    OnceTask(TaskType::OpenBaoXiang);
}

void TaskMgr::WolfChangeToMan() {
    OnceTask(TaskType::WolfChangeToMan);
}

void TaskMgr::TravelShopBuy() {
    OnceTask(TaskType::TravelShopBuy);
}

void TaskMgr::BlackMarketSell() {
    OnceTask(TaskType::BlackMarketSell);
}

void TaskMgr::MadeMuGun() {
    OnceTask(TaskType::MadeMuGun);
}

void TaskMgr::PlantGrapeOnSoil() {
    OnceTask(TaskType::PlantGrapeOnSoil);
}

}  // namespace emberdeck
