// The guided chain of newbie tasks (see TaskGuidePanel.h).
#include "game/view/progress/TaskGuidePanel.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFunc.h"
#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/core/TutorialState.h"
#include "game/kit/Button.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIWordItem.h"
#include "game/rules/economy/GoldBoxLogic.h"
#include "game/rules/progress/TaskMgr.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/progress/ProgressWords.h"

namespace emberdeck {

TaskGuidePanel* TaskGuidePanel::Ins = nullptr;

namespace {
using ember::Color;
using ember::Vec2;

// A strip under the top row at the table's left, in reference pixels from the
// bottom left. Only its button takes the pointer: cards under it stay in reach.
// In the band between the top row and GameConst::hudBottomY: no resting card
// reaches under it.
constexpr Vec2 kStripPos{420, 881};
constexpr Vec2 kStripSize{700, 44};
constexpr Color kStripColor{0.97f, 0.93f, 0.84f, 0.9f};
constexpr Vec2 kStatePos{-312, 0};
constexpr Vec2 kStateSize{40, 40};
constexpr float kStateFont = 30;
constexpr Vec2 kTipsPos{-70, 0};
constexpr Vec2 kTipsSize{420, 44};
constexpr float kTipsFont = 24, kTipsMinFont = 13;
// Inside the 700 wide strip, from -350 to 350, the mark covers -332 to -292, the text -280 to 140
// and the button 200 to 340. ShowTask mirrors all three by changing the sign of x, so they must
// stay clear of each other on both sides.
constexpr Vec2 kRewardPos{270, 0};
constexpr Vec2 kRewardSize{140, 38};
constexpr float kRewardFont = 24;
}  // namespace

TaskGuidePanel::TaskGuidePanel() : ember::RectNode("TaskGuidePanel") {
    Ins = this;
    taskStateSprites = {"⬜", "✅"};
    root = PanelKit::ScreenRoot(this);
    auto* strip = PanelKit::Img(root, "strip", kStripPos, kStripSize, kStripColor, 18);
    strip->outlineColor = PanelKit::kPlateEdge;
    strip->outlineWidth = 3;
    taskStateImg = PanelKit::Label(strip, "taskStateImg", kStatePos, kStateSize, kStateFont,
                                   Color::White(), taskStateSprites[0]);
    taskStateImg->wrap = false;  // the box keeps to the strip at any text size
    tipsText = PanelKit::Label(strip, "tipsText", kTipsPos, kTipsSize, kTipsFont);
    tipsText->align = ember::TextAlign::Left;
    // A long task takes a second line, then grows smaller, never running off the strip.
    tipsText->shrinkToFit = true;
    tipsText->minFontSize = kTipsMinFont;
    getRewardBtn = PanelKit::Btn(strip, "getRewardBtn", kRewardPos, kRewardSize, PanelKit::kButton,
                                 "", kRewardFont, [this] { OnClickGetRewardBtn(); });
    if (auto* label = dynamic_cast<ember::Text*>(getRewardBtn->FindChild("Label")))
        label->SetActive(false);
    PanelKit::Word(getRewardBtn, "Word", ProgressWords::Collect, {0, 0}, kRewardSize, kRewardFont)
        ->bold = true;
    getRewardBtn->SetActive(false);
    root->SetActive(false);
    sub_ = EventClass::OnTaskFinished.Add([this](int taskId) { OnTaskFinished(taskId); });
    // A language change words the shown task anew.
    reloadSub_ = EventClass::OnFinishLoadCfgs.Add([this] {
        if (IsShowing() && currentGuideTaskId)
            ShowTask(currentGuideTaskId);
    });
}

// OnDestroy may already have run by now; the zeroed ids make the second call do nothing. Ins is
// cleared only while it still points here, so a newer panel keeps its place.
TaskGuidePanel::~TaskGuidePanel() {
    OnDestroy();
    if (Ins == this)
        Ins = nullptr;
}

void TaskGuidePanel::OnDestroy() {
    if (sub_)
        EventClass::OnTaskFinished.Remove(sub_);
    if (reloadSub_)
        EventClass::OnFinishLoadCfgs.Remove(reloadSub_);
    sub_ = reloadSub_ = 0;
}

// A hidden parent counts too: with the table's interface switched off this is false even if root
// itself is active.
bool TaskGuidePanel::IsShowing() const {
    return root->ActiveInHierarchy();
}

void TaskGuidePanel::InitShow() {
    currentGuideTaskId = 0;
    if (TutorialState::Showing()) {
        Hide();
        return;
    }
    const int guided = LocalDataMgr::Ins ? LocalDataMgr::Ins->GetNewbieTaskGuided() : 0;
    if (guided != 0) {
        GotoNext(guided);
        return;
    }
    const auto* cfg = CfgMgr::Instance;
    if (!cfg || cfg->newbieTaskIdList.empty()) {
        Hide();
        return;
    }
    root->SetActive(true);
    ShowTask(cfg->newbieTaskIdList.front());
}

// The current task id stays, so a task finished while the strip is hidden still updates its mark
// and button.
void TaskGuidePanel::Hide() {
    root->SetActive(false);
}

void TaskGuidePanel::ShowTask(int taskId) {
    const float side = ProgressRightToLeft() ? -1.0f : 1.0f;
    taskStateImg->SetLocalPosition({kStatePos.x * side, kStatePos.y, 0});
    tipsText->SetLocalPosition({kTipsPos.x * side, kTipsPos.y, 0});
    tipsText->align = side < 0 ? ember::TextAlign::Right : ember::TextAlign::Left;
    getRewardBtn->SetLocalPosition({kRewardPos.x * side, kRewardPos.y, 0});
    currentGuideTaskId = taskId;
    auto task = CfgMgr::Instance ? CfgMgr::Instance->Get<TaskCfg>(CfgType::Task, taskId) : nullptr;
    tipsText->text =
        CommonFunc::Labelled(CommonFunc::UIWord(ProgressWords::Task), task ? task->Name : "");
    const bool done = TaskMgr::IsFinished(taskId);
    getRewardBtn->SetActive(done);
    taskStateImg->text = taskStateSprites[done ? 1 : 0];
}

void TaskGuidePanel::GotoNext(int guidedTaskId) {
    const auto* cfg = CfgMgr::Instance;
    // The list must be in ascending order. This test also guarantees that the search below finds
    // an entry, which is why its result is read without an end check. With ids 5, 6 and 8, a
    // collected 6 gives 8 and logs the gap, because 7 was expected; a collected 8 ends the chain.
    if (!cfg || cfg->newbieTaskIdList.empty() || guidedTaskId >= cfg->newbieTaskIdList.back()) {
        Hide();  // the chain is over
        return;
    }
    // The chain runs through consecutive ids; taking the next id the table has
    // keeps a gap in the table (or a save from other content) from stalling it.
    const auto& ids = cfg->newbieTaskIdList;
    auto next = std::find_if(ids.begin(), ids.end(), [&](int id) { return id > guidedTaskId; });
    if (*next != guidedTaskId + 1)
        ember::Log::Error("异常：the guided task after " + std::to_string(guidedTaskId) +
                          " is not its next id; the chain goes on with " + std::to_string(*next));
    root->SetActive(true);
    ShowTask(*next);
}

void TaskGuidePanel::OnTaskFinished(int taskId) {
    // Tasks can be finished in any order, and only the one on the strip changes it; the others are
    // picked up by ShowTask when their turn comes.
    if (taskId != currentGuideTaskId || currentGuideTaskId == 0)
        return;
    getRewardBtn->SetActive(true);
    taskStateImg->text = taskStateSprites[1];
}

void TaskGuidePanel::OnClickGetRewardBtn() {
    if (currentGuideTaskId == 0 || !TaskMgr::IsFinished(currentGuideTaskId))
        return;
    const int collected = currentGuideTaskId;
    GoldBoxLogic::AddGoldAmount(GameConst::TaskRewardGold, true);
    if (LocalDataMgr::Ins)
        LocalDataMgr::Ins->SetNewbieTaskGuided(collected);
    GotoNext(collected);
}

}  // namespace emberdeck
