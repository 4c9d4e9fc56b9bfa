// Tasks: each trigger finishes the first task it meets, the counts behind them,
// the tutorial, the guided chain with its gold, and the task list's headings,
// rows and done marks.
#include <algorithm>
#include <functional>

#include "ProgressFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/config/CfgMgr.h"
#include "game/core/EventClass.h"
#include "game/kit/Button.h"
#include "game/rules/economy/CardBagItem.h"
#include "game/rules/economy/GoldBoxLogic.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/table/Card.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/rules/table/GameDataMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/progress/IdeaListView.h"
#include "game/view/progress/LeftInfoPanel.h"
#include "game/view/progress/TaskGroupItem.h"
#include "game/view/progress/TaskGuidePanel.h"
#include "game/view/progress/TaskItem.h"
#include "game/view/start/GameMgr.h"

namespace emberdeck::test {
namespace {

// Plays small games through the task triggers and checks what gets finished, shown, paid and
// saved. Each test writes its task rows before Start(), then either calls TaskMgr directly or
// makes cards and adds gold so that the rules raise the trigger themselves. Results are read back
// from TaskMgr's finished set, the finished event, the guide panel and the task list. Order
// matters throughout: rows come before Start(), and a changed save or tutorial flag comes between
// login and the start of a game.
int T(TaskType type) {
    return static_cast<int>(type);
}

// The id is the key the panel files the group's rows under, as in taskGroupDic[1].
std::string GroupRow(int id, const std::string& name) {
    return Row({{"ID", std::to_string(id)}, {"Name", name}});
}

// taskAmount is how many finished tasks open the bag: 0 is open from the start, 2 opens with the
// second finished task. The other columns are the same for every bag.
std::string BagRow(int id, int taskAmount) {
    return Row({{"ID", std::to_string(id)},
                {"Name", "bag " + std::to_string(id)},
                {"NeedGold", "2"},
                {"TaskAmount", std::to_string(taskAmount)},
                {"NormalOutList", "4001%1"},
                {"NormalOutAmount", "1"},
                {"SpecialList", "0"},
                {"SpecialAmount", "0"}});
}

// The finished tasks in table order.
std::vector<int> Finished() {
    std::vector<int> out;
    // Asks about each configured id in turn, so a finished id without a row in the loaded table
    // would not be listed.
    for (const auto& [id, task] : CfgMgr::Instance->taskCfgDic)
        if (TaskMgr::IsFinished(id))
            out.push_back(id);
    return out;
}

class Tasks : public ProgressTest {
public:
    // Lets one test play several games. The old game and engine go first, in that order, because
    // Start() replaces the engine before the game and would otherwise pull it from under a living
    // game. The other content vectors keep their rows.
    void Restart(const std::vector<std::string>& rows) {
        game.reset();
        engine.reset();
        tasks = rows;
        Start();
    }
    // These look the singletons up on each call, so they stay right after Restart() has built a
    // new game.
    TaskMgr& Mgr() { return *TaskMgr::Ins; }
    LeftInfoPanel& Panel() { return *LeftInfoPanel::Ins; }
    TaskGuidePanel& Guide() { return *TaskGuidePanel::Ins; }
};

TEST_F(Tasks, EachTriggerFinishesTheFirstTaskItMeets) {
    // One small game: its task rows, the moves to play and the ids that must be finished
    // afterwards. List the ids in ascending order, since they are also compared with the sorted
    // events.
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::function<void(Tasks&)> play;
        std::vector<int> finished;
    };
    const std::vector<Case> cases = {
        {"a second task of the same card never finishes",
         {TaskRow(110, T(TaskType::GotNewCard), kMeat),
          TaskRow(111, T(TaskType::GotNewCard), kMeat)},
         [](Tasks& t) {
             // The first meat finishes 110. The second meets 110 again, already finished, and does
             // not move on to 111.
             t.Make(kMeat);
             t.Make(kMeat);
         },
         {110}},
        {"the third settler alive finishes, not the third ever made",
         {TaskRow(120, T(TaskType::OnlineHaveIdCard), kPerson, 3)},
         [](Tasks& t) {
             // The number alive goes 1, 2, 1, 2, 3. The third settler made brings it only back to
             // 2, so the task waits for the fourth.
             t.Make(kPerson);
             Card* second = t.Make(kPerson);
             CardLifeLogic::Ins->DestroyACardSelf(second);
             t.Make(kPerson);  // two alive
             EXPECT_TRUE(Finished().empty());
             t.Make(kPerson);
         },
         {120}},
        {"any food card counts for a food kind task",
         {TaskRow(130, T(TaskType::OnlineHaveTypeCard), kGrape, 2)},
         [](Tasks& t) {
             // The task names the grape, yet meat counts because both are food. After a meat and a
             // wood the count is 1, and the second meat makes it 2.
             t.Make(kMeat);
             t.Make(kWood);
             EXPECT_TRUE(Finished().empty());
             t.Make(kMeat);
         },
         {130}},
        {"every gold task the total reaches",
         {TaskRow(140, T(TaskType::OnlineHaveGoldAmount), 0, 5),
          TaskRow(141, T(TaskType::OnlineHaveGoldAmount), 0, 3)},
         [](Tasks&) {
             // A total of 4 reaches 3 but not 5, so the later row 141 finishes first; one more
             // gold makes 5 and finishes 140.
             GoldBoxLogic::AddGoldAmount(4, false);
             EXPECT_EQ(Finished(), std::vector<int>{141});
             GoldBoxLogic::AddGoldAmount(1, false);
         },
         {140, 141}},
        {"a bag's slot number, first task only",
         {TaskRow(150, T(TaskType::UnlockCardBag), 0, 2),
          TaskRow(151, T(TaskType::UnlockCardBag), 0, 2)},
         [](Tasks& t) {
             // Slot 1 matches neither row. Slot 2 finishes 150, and unlocking it again does not
             // fall through to 151.
             t.Mgr().UnlockCardBag(1);
             t.Mgr().UnlockCardBag(2);
             t.Mgr().UnlockCardBag(2);
         },
         {150}},
        {"a once task finishes its type's first task",
         {TaskRow(160, T(TaskType::SellCard)), TaskRow(161, T(TaskType::SellCard))},
         [](Tasks& t) {
             // The second sale finds 160 already finished and leaves 161 open.
             t.Mgr().SellCard();
             t.Mgr().SellCard();
         },
         {160}},
        {"only a monster counts as a kill of any monster",
         {TaskRow(170, T(TaskType::KillAnyMonster))},
         [](Tasks& t) {
             // The trigger is called directly with a card id, so the check that the card is a
             // monster has to happen inside it.
             t.Mgr().KillAnyMonster(kPerson);
             EXPECT_TRUE(Finished().empty());
             t.Mgr().KillAnyMonster(kSlug);
         },
         {170}},
        {"a kill and an exploring finish the task of their card",
         {TaskRow(180, T(TaskType::KillMonster), kBat),
          TaskRow(181, T(TaskType::KillMonster), kSlug),
          TaskRow(182, T(TaskType::ExplorePlace), kForest)},
         [](Tasks& t) {
             // Row 180 comes first but names the bat, so killing the slug passes over it and
             // finishes 181.
             t.Mgr().KillMonster(kSlug);
             t.Mgr().ExplorePlace(kForest);
         },
         {181, 182}},
        {"a new idea card counts the ideas held",
         {TaskRow(190, T(TaskType::CountGotIdeas), 0, 1),
          TaskRow(191, T(TaskType::CountGotIdeas), 0, 2)},
         [](Tasks& t) {
             // Two copies of one idea count as 1, which is enough for 190 but not for 191.
             t.Make(kIdea);
             t.Make(kIdea);  // the same idea again
         },
         {190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart(c.rows);
        std::vector<int> events;
        // The finished set cannot show a task that was finished twice, but this list would hold
        // its id twice.
        EventClass::OnTaskFinished.Add([&](int id) { events.push_back(id); });
        c.play(*this);
        EXPECT_EQ(Finished(), c.finished);
        // Events arrive in the order of finishing, 141 before 140 in the gold case, so they are
        // sorted before comparing. Duplicates survive the sort and would fail the check.
        std::sort(events.begin(), events.end());
        EXPECT_EQ(events, c.finished);  // each finished once
    }
}

TEST_F(Tasks, ACountedYearFinishesEveryYearTaskItReaches) {
    tasks = {TaskRow(301, T(TaskType::CountGameDays), 0, 3),
             TaskRow(302, T(TaskType::CountGameDays), 0, 5),
             TaskRow(303, T(TaskType::CountGameDays), 0, 7)};
    Start(true);
    // The year is put straight into the store while the game still waits at login, so that
    // continuing picks it up.
    engine->Store().SetInt("P1_GameDays", 6);  // a game saved in year 6
    GameMgr::Ins->InitShow();
    Continue();
    // Year 6 is past 3 and 5 but short of 7. Unlike the card triggers, this one does not stop at
    // its first task.
    EXPECT_EQ(Finished(), (std::vector<int>{301, 302}));
}

TEST_F(Tasks, NothingIsFinishedWhileTheTutorialRunsAndTheChainIsNotSetUp) {
    tasks = {TaskRow(100, T(TaskType::SellCard)), TaskRow(101, T(TaskType::GotNewCard), kMeat),
             TaskRow(102, T(TaskType::OnlineHaveGoldAmount), 0, 1)};
    Start(true);
    // The flag has to be up before NewGame(), because the guide is expected to stay hidden from
    // the very start of the game.
    Tutorial(true);
    NewGame();
    EXPECT_FALSE(Guide().IsShowing());
    int events = 0;
    EventClass::OnTaskFinished.Add([&](int) { ++events; });
    Mgr().SellCard();
    Make(kMeat);
    GoldBoxLogic::AddGoldAmount(3, false);
    EXPECT_TRUE(Finished().empty());
    EXPECT_EQ(events, 0);
    Tutorial(false);
    // Only the new sale counts. The meat and the gold from the tutorial are not made up for
    // afterwards, so 101 and 102 stay open.
    Mgr().SellCard();
    EXPECT_EQ(Finished(), std::vector<int>{100});
}

TEST_F(Tasks, AOnceTriggerWithoutTasksOfItsTypeIsLogged) {
    tasks = {TaskRow(100, T(TaskType::GotNewCard), kMeat)};
    Start();
    // Drops whatever starting the game logged, so that the count of one below belongs to the
    // trigger alone.
    ember::Log::Clear();
    Mgr().BlackMarketSell();
    const auto errors = ember::Log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("找不到任务类型为BlackMarketSell的配置项"), std::string::npos);
    EXPECT_TRUE(Finished().empty());
}

TEST_F(Tasks, TheGuidedChainShowsOneTaskAndPaysOneGoldForEach) {
    // The guided chain here is 100, 101 and 102. Task 200 is not part of it: the guide closes
    // after 102 although 200 is still unfinished.
    tasks = {TaskRow(100, T(TaskType::SellCard)), TaskRow(101, T(TaskType::GotNewCard), kMeat),
             TaskRow(102, T(TaskType::GotNewCard), kWood),
             TaskRow(200, T(TaskType::GotNewCard), kHouse)};
    Start();
    TaskGuidePanel& g = Guide();
    ASSERT_TRUE(g.IsShowing());
    EXPECT_EQ(g.currentGuideTaskId, 100);
    EXPECT_EQ(g.tipsText->text, "Task: task 100");
    EXPECT_FALSE(g.getRewardBtn->ActiveSelf());
    // Picture 0 stands for a task still open, picture 1 for one that is done.
    EXPECT_EQ(g.taskStateImg->text, g.taskStateSprites[0]);

    Mgr().SellCard();
    EXPECT_TRUE(g.getRewardBtn->ActiveSelf());
    EXPECT_EQ(g.taskStateImg->text, g.taskStateSprites[1]);
    // Read after the sale trigger, so the difference below is the reward alone.
    const int gold = GameDataMgr::Ins->goldAmount;
    g.getRewardBtn->Click();
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, gold + 1);
    // The save keeps the id of the last task whose reward was collected, not the one now shown.
    EXPECT_EQ(LocalDataMgr::Ins->GetNewbieTaskGuided(), 100);
    EXPECT_EQ(g.currentGuideTaskId, 101);
    EXPECT_FALSE(g.getRewardBtn->ActiveSelf());
    g.getRewardBtn->Click();  // not done yet: nothing paid
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, gold + 1);

    // A task done before its turn shows as done when the chain reaches it.
    Make(kWood);
    // The wood has already finished 102 while 101 is still shown; the meat now finishes 101 so its
    // reward can be collected.
    Make(kMeat);
    g.getRewardBtn->Click();
    EXPECT_EQ(g.currentGuideTaskId, 102);
    EXPECT_TRUE(g.getRewardBtn->ActiveSelf());

    // Continued later, the chain goes on after the last reward collected.
    ReturnToLogin();
    EXPECT_FALSE(g.IsShowing());
    Continue();
    EXPECT_TRUE(g.IsShowing());
    // Task 102 was done but not collected before leaving, so it is shown again and its gold can
    // still be taken.
    EXPECT_EQ(g.currentGuideTaskId, 102);
    const int goldNow = GameDataMgr::Ins->goldAmount;
    g.getRewardBtn->Click();
    EXPECT_EQ(GameDataMgr::Ins->goldAmount, goldNow + 1);
    EXPECT_FALSE(g.IsShowing());  // the chain is over
    // The end of the chain is saved too, so continuing does not bring the guide back.
    ReturnToLogin();
    Continue();
    EXPECT_FALSE(g.IsShowing());

    // A new game starts the chain again.
    ReturnToLogin();
    NewGame();
    EXPECT_TRUE(g.IsShowing());
    EXPECT_EQ(g.currentGuideTaskId, 100);
}

TEST_F(Tasks, TheListHasAHeadingBeforeEachGroupsFirstTaskAndRowsOpenWithIt) {
    // The ids are out of numeric order on purpose: the list keeps the order of the table, so 103
    // stays after 2305.
    tasks = {TaskRow(101, T(TaskType::SellCard)), TaskRow(102, T(TaskType::GotNewCard), kMeat),
             TaskRow(2305, T(TaskType::GotNewCard), kWood),
             TaskRow(103, T(TaskType::GotNewCard), kHouse)};
    taskGroups = {GroupRow(1, "First steps"), GroupRow(2, "Homestead")};
    Start();
    Panel().Show();
    std::vector<std::string> order;
    // Headings and task rows are children of the same root, so one walk gives their order. Closed
    // rows are still in the list, only inactive; an open one would read "task 101 shown".
    for (ember::Node* n : Panel().taskListRoot->Children()) {
        if (auto* h = dynamic_cast<TaskGroupItem*>(n))
            order.push_back(h->nameText->text + " " + h->addText->text);
        else if (auto* r = dynamic_cast<TaskItem*>(n))
            order.push_back(r->nameText->text + (r->ActiveSelf() ? " shown" : ""));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"First steps +", "task 101", "task 102",
                                               "Homestead +", "task 2305", "task 103"}));
    ASSERT_EQ(Panel().taskGroupItems.size(), 2u);
    TaskGroupItem* first = Panel().taskGroupItems[0];
    first->Click();
    EXPECT_EQ(first->addText->text, "-");
    for (TaskItem* r : Panel().taskGroupDic[1])
        EXPECT_TRUE(r->ActiveSelf()) << r->nameText->text;
    // Opening one group leaves the other closed.
    EXPECT_FALSE(Panel().taskGroupDic[2][0]->ActiveSelf());
    // The open rows lie under their heading, top to bottom.
    const float headingY = first->LocalPosition().y;
    // Positions grow upwards, so a smaller y lies further down.
    EXPECT_LT(Panel().taskGroupDic[1][0]->LocalPosition().y, headingY);
    EXPECT_LT(Panel().taskGroupDic[1][1]->LocalPosition().y,
              Panel().taskGroupDic[1][0]->LocalPosition().y);
    first->Click();
    EXPECT_EQ(first->addText->text, "+");
    for (TaskItem* r : Panel().taskGroupDic[1])
        EXPECT_FALSE(r->ActiveSelf());
}

TEST_F(Tasks, DoneMarksFollowTheFinishedSetAndANewGameLocksTheBagsAgain) {
    tasks = {TaskRow(101, T(TaskType::SellCard)), TaskRow(102, T(TaskType::GotNewCard), kMeat),
             TaskRow(103, T(TaskType::GotNewCard), kWood)};
    taskGroups = {GroupRow(1, "First steps")};
    // Bag 1 needs no finished task and bag 2 needs two.
    bags = {BagRow(1, 0), BagRow(2, 2)};
    Start();
    // Reads the panel's list anew on each call, so the marks are current after a reload or a new
    // game.
    auto marks = [&] {
        std::vector<bool> out;
        for (TaskItem* r : Panel().taskItemList)
            out.push_back(r->finishState->ActiveSelf());
        return out;
    };
    // Index 1 is the second bag. The pointer is used to the end of the test, which relies on the
    // same item being kept when games are left and started.
    CardBagItem* bag2 = GameUIMgr::Ins->cardBagItems[1];
    EXPECT_FALSE(bag2->isOpened);
    Mgr().SellCard();
    Panel().Show();  // built now, with 101 done
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, false}));
    Make(kMeat);  // finished while the list is shown
    EXPECT_EQ(marks(), (std::vector<bool>{true, true, false}));
    // Tasks 101 and 102 make two finished tasks, just what bag 2 asks for.
    EXPECT_TRUE(bag2->isOpened);

    // Continued, the marks come back from the save.
    ReturnToLogin();
    Continue();
    EXPECT_EQ(marks(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(bag2->isOpened);

    ReturnToLogin();
    NewGame();
    // The panel is not shown again here: starting the game must itself clear the marks and lock
    // the bag.
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(bag2->isOpened);
    EXPECT_TRUE(GameUIMgr::Ins->cardBagItems[0]->isOpened);
}

TEST_F(Tasks, ALongNameWrapsIntoATallerRowAMomentAfterItIsShown) {
    // Written out with Row() because TaskRow() names a task after its id, as in "task 102", which
    // is too short to wrap.
    tasks = {Row({{"ID", "101"},
                  {"Name",
                   "Gather the wild grapes, fell the old tree, twist twine and build a "
                   "hearth before the first winter comes"},
                  {"TaskType", "6"},
                  {"TargetCard", "0"},
                  {"TaskValue", "1"}}),
             TaskRow(102, T(TaskType::GotNewCard), kMeat)};
    taskGroups = {GroupRow(1, "First steps")};
    Start();
    Panel().Show();
    Panel().taskGroupItems[0]->Click();
    TaskItem* longRow = Panel().taskItemList[0];
    TaskItem* shortRow = Panel().taskItemList[1];
    // Taken before the long row grows, so the shift of the row below it can be measured.
    const float shortTop = shortRow->LocalPosition().y;
    // Opening the group does not resize the row at once; it still has the least height until
    // frames have run.
    EXPECT_FLOAT_EQ(longRow->Size().y, TaskItem::kMinHeight);
    Run(0.2f);
    EXPECT_GT(longRow->Size().y, 2 * TaskItem::kMinHeight);
    EXPECT_FLOAT_EQ(longRow->Size().x, TaskItem::kWidth);
    EXPECT_FLOAT_EQ(shortRow->Size().y, TaskItem::kMinHeight);
    // The long row grew from one least height to more than two, so the row under it must drop by
    // more than one.
    EXPECT_LT(shortRow->LocalPosition().y, shortTop - TaskItem::kMinHeight);  // moved down
}

TEST_F(Tasks, ALanguageChangeRewordsTheListAndTheGuidedTask) {
    tasks = {TaskRow(100, T(TaskType::SellCard)), TaskRow(101, T(TaskType::GotNewCard), kMeat)};
    taskGroups = {GroupRow(1, "First steps")};
    Start();
    Panel().Show();
    Panel().taskGroupItems[0]->Click();
    // Start() wrote the English names into the Arabic table as well, so both tables are replaced
    // before loading. Ids and targets stay the same; only the names change.
    cfg.WriteLanguage("Arabic", CfgTables::Task,
                      Array({Row({{"ID", "100"},
                                  {"Name", "بع بطاقة"},
                                  {"TaskType", "6"},
                                  {"TargetCard", "0"},
                                  {"TaskValue", "1"}}),
                             Row({{"ID", "101"},
                                  {"Name", "اطبخ اللحم"},
                                  {"TaskType", "1"},
                                  {"TargetCard", std::to_string(kMeat)},
                                  {"TaskValue", "1"}})}));
    cfg.WriteLanguage("Arabic", CfgTables::TaskGroup, Array({GroupRow(1, "الخطوات الأولى")}));
    // Loading alone must reword the panel and the guide, as neither is shown again before the
    // checks.
    ASSERT_TRUE(CfgMgr::Instance->LoadConfigs(LocalLanguage::Arabic));
    EXPECT_EQ(Panel().taskItemList[1]->nameText->text, "اطبخ اللحم");
    EXPECT_EQ(Panel().taskItemList[1]->nameText->align, ember::TextAlign::Right);
    EXPECT_EQ(Panel().taskGroupItems[0]->nameText->text, "الخطوات الأولى");
    EXPECT_EQ(Panel().taskGroupItems[0]->addText->text, "-");  // still open
    // The part before the colon is the panel word of row 107, the rest is the task's own name.
    EXPECT_EQ(Guide().tipsText->text, "مهمة: بع بطاقة");
}

TEST_F(Tasks, TheIdeaTabCountsAsOpeningTheIdeasAndTheCloseButtonsHideThePanel) {
    tasks = {TaskRow(101, T(TaskType::OpenIdeaPanel))};
    Start();
    LeftInfoPanel& p = Panel();
    p.Show();
    EXPECT_TRUE(p.taskPage->ActiveSelf());
    EXPECT_FALSE(p.ideaPage->ActiveSelf());
    // The selection mark is moved by hanging it under the chosen tab's button, so its parent tells
    // which tab is selected.
    EXPECT_EQ(p.tabSelectTrans->Parent(), p.taskTabBtn);
    // One click does two things: it swaps the pages and raises the trigger that finishes 101.
    p.ideaTabBtn->Click();
    EXPECT_FALSE(p.taskPage->ActiveSelf());
    EXPECT_TRUE(p.ideaPage->ActiveSelf());
    EXPECT_EQ(p.tabSelectTrans->Parent(), p.ideaTabBtn);
    // Colour 0 is for the selected tab, colour 1 for the other.
    EXPECT_EQ(p.ideaTabBtn->color, p.tabBtnColors[0]);
    EXPECT_EQ(p.taskTabBtn->color, p.tabBtnColors[1]);
    EXPECT_EQ(Finished(), std::vector<int>{101});
    EXPECT_EQ(IdeaListView::Ins, p.ideaListView);  // the idea page holds the idea list
    EXPECT_TRUE(p.ideaListView->ActiveInHierarchy());
    p.closeBtn->Click();
    EXPECT_FALSE(p.IsShowing());
    p.Show();
    // Clicking the mask closes the panel just as the close button does.
    p.mask->Click();
    EXPECT_FALSE(p.IsShowing());
    // The HUD's arrow opens it again, on the tab it was left on.
    GameUIMgr::Ins->leftArrowTrans->Click();
    EXPECT_TRUE(p.IsShowing());
    EXPECT_TRUE(p.ideaPage->ActiveSelf());
}

}  // namespace
}  // namespace emberdeck::test
