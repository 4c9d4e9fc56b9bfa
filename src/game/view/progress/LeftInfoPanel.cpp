// The left info panel (see LeftInfoPanel.h).
#include "game/view/progress/LeftInfoPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/config/CfgMgr.h"
#include "game/core/EventClass.h"
#include "game/kit/Button.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIFixMgr.h"
#include "game/kit/UIWordItem.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/rules/tutorial/TutorialWatch.h"
#include "game/view/progress/CardTreeMap.h"
#include "game/view/progress/IdeaDetailPanel.h"
#include "game/view/progress/IdeaListView.h"
#include "game/view/progress/ProgressWords.h"
#include "game/view/progress/TaskGroupItem.h"
#include "game/view/progress/TaskItem.h"

namespace emberdeck {

// Frames two pages, tasks and ideas, behind a pair of tabs and controls when their contents are
// built. All visible parts hang from root, which is switched on and off while the panel object
// itself stays and keeps receiving events. The first Show, or a clearing of the tasks, runs Init,
// which builds both lists and selects the task tab. Later events update existing rows, and changes
// of row size or visibility end in LayoutTaskList, which restacks the column. The close buttons
// swap through a callback from the detail panel.
LeftInfoPanel* LeftInfoPanel::Ins = nullptr;

namespace {
using ember::Color;
using ember::Vec2;

// The panel lies along the screen's left edge, in reference pixels from the
// bottom left; the parts on it are placed from the plate's centre.
constexpr Color kMaskColor{0, 0, 0, 0.35f};
// This is the centre, so the 640 by 1000 plate spans x from 20 to 660 and y from 30 to 1030.
constexpr Vec2 kPlatePos{340, 530};
constexpr Vec2 kPlateSize{640, 1000};
constexpr Vec2 kTabSize{236, 76};
constexpr Vec2 kTaskTabPos{-176, 440};
constexpr Vec2 kIdeaTabPos{72, 440};
constexpr float kTabFont = 34;
constexpr Vec2 kMarkerSize{kTabSize.x + 14, kTabSize.y + 14};
constexpr Color kMarkerColor{0.95f, 0.74f, 0.28f, 1};
constexpr Vec2 kCloseSize{68, 68};
constexpr Vec2 kClosePos{262, 440};        // in the plate's top right corner, clear of the HUD
constexpr Vec2 kRightClosePos{1770, 840};  // right of the idea detail panel, below the HUD
constexpr float kCloseFont = 34;
constexpr Vec2 kPagePos{0, -40};
constexpr Vec2 kPageSize{590, 860};
constexpr float kListMargin = 15;  // left of the rows
constexpr float kRowGap = 8;
}  // namespace

LeftInfoPanel::LeftInfoPanel() : ember::RectNode("LeftInfoPanel") {
    Ins = this;
    tabBtnColors = {PanelKit::kButton, PanelKit::kButtonDark};
    taskIdeaBtnColors = {PanelKit::kInk, Color{0.93f, 0.88f, 0.76f, 1}};
    root = PanelKit::ScreenRoot(this);

    mask = root->AddChild<Button>("mask");
    mask->SetLocalPosition({PanelKit::kScreen.x / 2, PanelKit::kScreen.y / 2, 0});
    mask->SetSize(PanelKit::kScreen);
    mask->color = kMaskColor;
    mask->clickSound = Button::ClickSound::None;
    mask->onClick = [this] { OnClickClose(); };
    if (auto* fix = UIFixMgr::Ins)
        fix->AddBigBg(mask);

    plate = PanelKit::Plate(root, "plate", kPlatePos, kPlateSize);
    // The button's own label is switched off in favour of a separate "Word" child. SelectTab finds
    // that child by name to recolour it, so the name must stay the same in both places.
    auto tab = [this](const char* name, Vec2 pos, int word, void (LeftInfoPanel::*click)()) {
        Button* b = PanelKit::Btn(plate, name, pos, kTabSize, tabBtnColors[1], "", kTabFont,
                                  [this, click] { (this->*click)(); });
        b->FindChild("Label")->SetActive(false);
        PanelKit::Word(b, "Word", word, {0, 0}, kTabSize, kTabFont, ember::Color::White())->bold =
            true;
        return b;
    };
    taskTabBtn =
        tab("taskTabBtn", kTaskTabPos, ProgressWords::TasksTab, &LeftInfoPanel::ShowTaskTab);
    ideaTabBtn =
        tab("ideaTabBtn", kIdeaTabPos, ProgressWords::IdeasTab, &LeftInfoPanel::OnClickIdeaTabBtn);
    tabSelectTrans =
        PanelKit::Img(taskTabBtn, "tabSelectTrans", {0, 0}, kMarkerSize, Color::Clear(), 22);
    tabSelectTrans->outlineColor = kMarkerColor;
    tabSelectTrans->outlineWidth = 6;

    closeBtn = PanelKit::Btn(plate, "closeBtn", kClosePos, kCloseSize, PanelKit::kButton, "✖",
                             kCloseFont, [this] { OnClickClose(); });
    // Only these three swap sides with the reading direction. The right close button sits on root,
    // outside the plate, and is not registered.
    plateMirror_.Add(taskTabBtn);
    plateMirror_.Add(ideaTabBtn);
    plateMirror_.Add(closeBtn);
    plateMirror_.Apply();
    rightCloseBtn = PanelKit::Btn(root, "rightCloseBtn", kRightClosePos, kCloseSize,
                                  PanelKit::kButton, "✖", kCloseFont, [this] { OnClickClose(); });
    rightCloseBtn->SetActive(false);

    taskPage = plate->AddChild<ember::ScrollView>("taskPage");
    taskPage->SetLocalPosition({kPagePos.x, kPagePos.y, 0});
    taskPage->SetSize(kPageSize);
    taskPage->color = Color::Clear();
    taskListRoot = taskPage->Content();
    taskListRoot->SetSize(kPageSize);
    taskPage->ClampContent();

    ideaPage = PanelKit::Rect(plate, "ideaPage", kPagePos, kPageSize);
    ideaListView = ideaPage->AddChild<IdeaListView>();
    ideaPage->SetActive(false);

    // Hiding root rather than the panel is what IsShowing relies on; the subscriptions below are
    // independent of it.
    root->SetActive(false);
    taskSub_ = EventClass::OnTaskFinished.Add([this](int taskId) { OnTaskFinished(taskId); });
    // Init may therefore run before the panel has ever been opened; it sets inited_, so the first
    // Show does not build again.
    clearSub_ = EventClass::OnTasksCleared.Add([this] { Init(); });
    reloadSub_ = EventClass::OnFinishLoadCfgs.Add([this] { OnLanguageChanged(); });
    // The idea detail panel's right close button stands in for the left one while
    // the detail panel shows.
    IdeaDetailPanel::shownChanged = [this](bool shown) {
        closeBtn->SetActive(!shown);
        rightCloseBtn->SetActive(shown);
    };
}

// Ins and the callback are cleared only if they still belong to this panel; a newer panel would
// have replaced both.
LeftInfoPanel::~LeftInfoPanel() {
    OnDestroy();
    if (Ins == this) {
        Ins = nullptr;
        IdeaDetailPanel::shownChanged = nullptr;
    }
}

// Each id is reset to 0 after removal, so the destructor's second call removes nothing twice.
void LeftInfoPanel::OnDestroy() {
    if (taskSub_)
        EventClass::OnTaskFinished.Remove(taskSub_);
    if (clearSub_)
        EventClass::OnTasksCleared.Remove(clearSub_);
    if (reloadSub_)
        EventClass::OnFinishLoadCfgs.Remove(reloadSub_);
    taskSub_ = clearSub_ = reloadSub_ = 0;
}

// Task 3012 gives "3012" and so group 3; a single-digit id is its own group. A negative id starts
// with a minus sign and falls into group 0.
int LeftInfoPanel::TaskGroupId(int taskId) {
    const std::string digits = std::to_string(taskId);
    if (digits.empty() || digits[0] < '0' || digits[0] > '9')
        return 0;
    return digits[0] - '0';
}

void LeftInfoPanel::Init() {
    inited_ = true;
    // The pointers are dropped before the nodes are destroyed, so none of these containers refers
    // to a dead row.
    taskItemList.clear();
    taskGroupItems.clear();
    taskGroupDic.clear();
    if (auto* engine = ember::Engine::Ins) {
        // A copy of the child list, so that the loop does not walk a container that destroying
        // nodes may change.
        const std::vector<ember::Node*> old = taskListRoot->Children();
        for (ember::Node* n : old)
            engine->world.Destroy(n);
    }
    BuildTaskList();
    ideaListView->Build();
    ShowTaskTab();
}

void LeftInfoPanel::BuildTaskList() {
    const CfgMgr* cfg = CfgMgr::Instance;
    if (!cfg)
        return;
    // A heading is added when its group first turns up, and the layout follows the order of
    // adding. Ids 101, 102, 201 give heading 1, two rows, heading 2, one row. A group's tasks must
    // therefore be adjacent in the table, or later ones would land under another heading.
    for (const auto& [id, task] : cfg->taskCfgDic) {
        const int group = TaskGroupId(id);
        auto [slot, isNew] = taskGroupDic.try_emplace(group);
        if (isNew) {
            auto* heading = taskListRoot->AddChild<TaskGroupItem>();
            heading->onToggle = [this](int groupId, bool open) { ShowGroupItems(groupId, open); };
            heading->Show(group, cfg->Get<TaskGroupCfg>(CfgType::TaskGroup, group));
            taskGroupItems.push_back(heading);
        }
        auto* row = taskListRoot->AddChild<TaskItem>();
        // A row that changes height shifts everything below it, so the whole column is stacked
        // again.
        row->onResized = [this] { LayoutTaskList(); };
        row->Show(task, TaskMgr::IsFinished(id));
        // Rows start hidden, as the heading's "+" says.
        row->SetActive(false);
        taskItemList.push_back(row);
        slot->second.push_back(row);
    }
    // Puts the view back at the top; it is set before the layout, which ends by clamping the
    // content.
    taskPage->normalizedPosition = {0, 1};
    LayoutTaskList();
}

void LeftInfoPanel::LayoutTaskList() {
    // y is the running distance from the top, and positions go negative downwards. With heights 60
    // and 40 the centres are -(8 + 30) = -38 and -(76 + 20) = -96, and the content ends up 124
    // high.
    float y = kRowGap;
    for (ember::Node* n : taskListRoot->Children()) {
        auto* rect = dynamic_cast<ember::RectNode*>(n);
        // Skipping hidden rows is what makes a closed group take up no space.
        if (!rect || !rect->ActiveSelf())
            continue;
        const Vec2 size = rect->Size();
        rect->SetLocalPosition({kListMargin + size.x / 2, -(y + size.y / 2), 0});
        y += size.y + kRowGap;
    }
    taskListRoot->SetSize({kPageSize.x, y});
    taskPage->ClampContent();
}

void LeftInfoPanel::OnLanguageChanged() {
    plateMirror_.Apply();
    const CfgMgr* cfg = CfgMgr::Instance;
    if (!cfg)
        return;
    for (TaskGroupItem* heading : taskGroupItems) {
        // The open state is remembered and written back after Show, together with its sign, so a
        // heading still agrees with the rows under it.
        const bool open = heading->isShowGroupItems;
        heading->Show(heading->groupId,
                      cfg->Get<TaskGroupCfg>(CfgType::TaskGroup, heading->groupId));
        heading->isShowGroupItems = open;
        heading->addText->text = open ? "-" : "+";
    }
    for (TaskItem* row : taskItemList) {
        if (!row->taskCfg)
            continue;
        auto task = cfg->Get<TaskCfg>(CfgType::Task, row->taskCfg->id);
        if (!task)
            continue;  // the new tables lack it: the row keeps its old name
        // The done mark comes from the row itself, not from TaskMgr, so only the wording changes.
        row->Show(task, row->isFinished);
        row->Refit();
    }
    // Runs once after all rows are refitted, since new names can alter their heights.
    LayoutTaskList();
}

// A group without rows is ignored and the layout is left alone.
void LeftInfoPanel::ShowGroupItems(int groupId, bool show) {
    auto it = taskGroupDic.find(groupId);
    if (it == taskGroupDic.end())
        return;
    for (TaskItem* row : it->second)
        row->SetActive(show);
    LayoutTaskList();
}

// Marks the one matching row in place; an id that is not listed, for instance before the first
// build, changes nothing.
void LeftInfoPanel::OnTaskFinished(int taskId) {
    for (TaskItem* row : taskItemList) {
        if (row->taskCfg && row->taskCfg->id == taskId) {
            row->ShowFinished();
            return;
        }
    }
}

// Apart from the first opening, no tab is selected here, so the panel comes back on the tab it was
// left on.
void LeftInfoPanel::Show() {
    root->SetActive(true);
    // The lists are first built when the panel first opens, after the game's
    // saved tasks and ideas are read.
    if (!inited_)
        Init();
    // A new game builds the lists before it reads the saved ideas: the rows look
    // again, so ideas from an earlier run show in the first game of this one.
    ideaListView->RefreshStates();
}

// The detail panel and the map's temporary state are cleared along with the panel, as both would
// otherwise outlast it. The tutorial is told last, once root is already hidden.
void LeftInfoPanel::Hide(bool isCallTutorial) {
    if (IdeaDetailPanel::Ins)
        IdeaDetailPanel::Ins->Hide();
    root->SetActive(false);
    if (CardTreeMap::Ins)
        CardTreeMap::Ins->ClearTmp();
    if (isCallTutorial && TutorialWatch::Ins)
        TutorialWatch::Ins->ShowCombineXiaoFaZhen();
}

bool LeftInfoPanel::IsShowing() const {
    return root->ActiveSelf();
}

// Changes only the look and the visible page. Side effects such as closing the detail panel or
// sending events belong to the two callers.
void LeftInfoPanel::SelectTab(bool taskTab) {
    taskPage->SetActive(taskTab);
    ideaPage->SetActive(!taskTab);
    Button* on = taskTab ? taskTabBtn : ideaTabBtn;
    Button* off = taskTab ? ideaTabBtn : taskTabBtn;
    on->color = tabBtnColors[0];
    off->color = tabBtnColors[1];
    if (auto* t = dynamic_cast<ember::Text*>(on->FindChild("Word")))
        t->color = taskIdeaBtnColors[0];
    if (auto* t = dynamic_cast<ember::Text*>(off->FindChild("Word")))
        t->color = taskIdeaBtnColors[1];
    // One marker serves both tabs: it is moved under the selected button and centred there again.
    tabSelectTrans->SetParent(on, false);
    tabSelectTrans->SetLocalPosition({0, 0, 0});
}

void LeftInfoPanel::ShowTaskTab() {
    // Set directly because the detail panel may not exist, and then no callback would bring this
    // button back.
    closeBtn->SetActive(true);
    SelectTab(true);
    if (IdeaDetailPanel::Ins)
        IdeaDetailPanel::Ins->Hide();
}

void LeftInfoPanel::OnClickIdeaTabBtn() {
    SelectTab(false);
    // Each of the three listeners is optional and is told only after the page has switched.
    if (TaskMgr::Ins)
        TaskMgr::Ins->OpenIdeaPanel();
    if (TutorialWatch::Ins)
        TutorialWatch::Ins->ShowClickIdeaXiaoFaZhen();
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::ClickIdeaTabPanel);
}

void LeftInfoPanel::OnClickClose() {
    Hide(true);
}

}  // namespace emberdeck
