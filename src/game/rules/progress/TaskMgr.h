// The tasks of the running game: the game reports what happens through the
// triggers below and the first task each event meets is marked done. It keeps
// no state of its own: the finished set is the save's (LD_Task), the tasks by
// type are the task table's. Nothing is counted while the tutorial runs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/config/TaskType.h"

namespace emberdeck {

struct TaskCfg;

class TaskMgr {
public:
    TaskMgr();
    ~TaskMgr();
    TaskMgr(const TaskMgr&) = delete;
    TaskMgr& operator=(const TaskMgr&) = delete;
    static TaskMgr* Ins;

    // After any card is made (CardLifeLogic.New, heard as EventClass::OnCardMade).
    void GotNewCard(int cardId);
    void OnlineHaveIdCard(int cardId);
    void OnlineHaveTypeCard(int cardId);
    // With the gold owned after every gain of gold.
    void OnlineHaveGoldAmount(int goldAmount);
    // At every new year and when a game is laid out, with the years passed.
    void CountGameDays(int gameDays);
    void SellCard();
    // After a bag was bought, with its slot counted from 1.
    void UnlockCardBag(int cardBagId);
    void KillMonster(int monsterId);
    void ExplorePlace(int placeCardId);
    // After a new idea was learnt (heard as EventClass::OnGotNewIdea).
    void CountGotIdeas();
    void OpenIdeaPanel();
    void ApplyIdeaToDesk();
    void KillAnyMonster(int monsterId);
    void OpenBaoXiang();
    void WolfChangeToMan();
    void TravelShopBuy();
    void BlackMarketSell();
    void MadeMuGun();
    void PlantGrapeOnSoil();

    static bool IsFinished(int taskId);

private:
    using TaskList = std::vector<std::shared_ptr<const TaskCfg>>;
    // The tasks of a type in table order; none when the table has none.
    static const TaskList* TasksOf(TaskType type);
    // The first task of the type whose target is targetCard, when it is unfinished.
    void FinishFirstWithTarget(TaskType type, int targetCard);
    // Every unfinished task of the type whose value is reached by amount.
    void FinishEveryReached(TaskType type, int amount);
    // The first task of the type, when it is unfinished; logs a type without tasks.
    void OnceTask(TaskType type);
    void SetTaskFinished(const TaskCfg& cfg);
    uint64_t cardMadeSub_ = 0, newIdeaSub_ = 0;
};

}  // namespace emberdeck
