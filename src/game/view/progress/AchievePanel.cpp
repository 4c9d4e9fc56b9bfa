// The achievement panel (see AchievePanel.h).
#include "game/view/progress/AchievePanel.h"
#include "game/rules/platform/ADSdkManager.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/config/AchieveCfg.h"
#include "game/config/AchieveGroupCfg.h"
#include "game/config/AchieveRewardCfg.h"
#include "game/config/CfgMgr.h"
#include "game/config/CommonFunc.h"
#include "game/core/EventClass.h"
#include "game/kit/Button.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIFixMgr.h"
#include "game/kit/UIWordItem.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/platform/StorePanel.h"
#include "game/view/progress/AchieveGroup.h"
#include "game/view/progress/AchieveItem.h"
#include "game/view/progress/AchieveRewardItem.h"
#include "game/view/progress/ProgressWords.h"

namespace emberdeck {

// Runs the achievement screen: a total bar with reward slots, group buttons down the left and a
// scrolling list of the picked group's rows. The constructor builds the reward and group slots
// hidden and subscribes to the star and magic stone events; rows are made when first needed and
// then reused. Show fills the screen from CfgMgr and LocalDataMgr and picks group 1, and a click
// on a group comes back through onPick to UpdateSelectGroup, which lays the list out again. Hide
// returns control through the callback that was given to Show.
AchievePanel* AchievePanel::Ins = nullptr;

namespace {
using ember::Color;
using ember::Vec2;

// In reference pixels from the bottom left of the screen.
const Color kBgColor = Color::FromHex("#29211C");
constexpr Vec2 kTitlePos{960, 1020};
constexpr Vec2 kTitleSize{900, 80};
constexpr float kTitleFont = 60;
constexpr Vec2 kReturnPos{130, 1020};
constexpr Vec2 kReturnSize{200, 76};
constexpr float kReturnFont = 34;
constexpr Vec2 kStonePos{1720, 1020};
constexpr Vec2 kStoneSize{280, 76};
constexpr float kStoneFont = 36;
// The total bar runs across the top; its length is the reward slots' totalLength.
constexpr float kBarLength = 1248;
constexpr Vec2 kBarPos{960, 826};
constexpr Vec2 kBarSize{kBarLength, 30};
constexpr Vec2 kTotalTextPos{960, 948};
constexpr Vec2 kTotalTextSize{900, 44};
constexpr float kTotalFont = 32;
constexpr Color kBarBack{0.08f, 0.06f, 0.04f, 1};
constexpr Color kBarFill{0.95f, 0.74f, 0.28f, 1};
// The groups down the left, the rows to their right.
constexpr float kGroupX = 220, kGroupTopY = 640, kGroupStep = 112;
// The list spans x 440 to 1860 and y 30 to 710 (1150 ± 710, 370 ± 340), to the right of the
// 330-wide group buttons, which end at x 385.
constexpr Vec2 kListPos{1150, 370};
constexpr Vec2 kListSize{1420, 680};
constexpr float kRowGap = 12;

std::string StarsLine(int stars, int total) {
    return CommonFunc::UIWord(ProgressWords::StarsCollected) + "  ⭐ " + std::to_string(stars) +
           "/" + std::to_string(total);
}
}  // namespace

AchievePanel::AchievePanel() : ember::Canvas("AchievePanel", ember::CanvasMode::Screen) {
    Ins = this;
    sortOrder = 11;  // over the start screen
    // A bottom-left pivot placed at the origin makes the children's positions count from the
    // bottom left of the screen, as the layout constants above expect.
    SetPivot({0, 0});
    SetSize(PanelKit::kScreen);
    SetLocalPosition({0, 0, 0});
    bg = PanelKit::Img(this, "bg", {PanelKit::kScreen.x / 2, PanelKit::kScreen.y / 2},
                       PanelKit::kScreen, kBgColor);
    bg->raycastTarget = true;  // nothing under the panel reacts
    if (auto* fix = UIFixMgr::Ins)
        fix->AddBigBg(bg);

    PanelKit::Word(this, "title", ProgressWords::Achievements, kTitlePos, kTitleSize, kTitleFont,
                   Color{0.96f, 0.66f, 0.3f, 1})
        ->bold = true;

    returnBtn = PanelKit::Btn(this, "returnBtn", kReturnPos, kReturnSize, PanelKit::kButton, "",
                              kReturnFont, [this] { OnClickReturnBtn(); });
    // The button's built-in label is switched off because the caption is a separate word node,
    // which takes a word id and not a fixed text.
    returnBtn->FindChild("Label")->SetActive(false);
    PanelKit::Word(returnBtn, "Word", ProgressWords::Return, {0, 0}, kReturnSize, kReturnFont,
                   Color::White())
        ->bold = true;

    // The balance opens the store, as the "+" on it says.
    stoneBtn = PanelKit::Btn(this, "stoneGroup", kStonePos, kStoneSize, PanelKit::kPlate, "",
                             kStoneFont, [] {
                                 if (StorePanel::Ins)
                                     StorePanel::Ins->Show();
                             });
    stoneBtn->cornerRadius = kStoneSize.y / 2;
    stoneBtn->outlineWidth = 4;
    stoneBtn->FindChild("Label")->SetActive(false);
    ember::Image* stones = stoneBtn;
    PanelKit::Label(stones, "stoneIcon", {-100, 0}, {60, 60}, kStoneFont, Color::White(),
                    PanelKit::kStone);
    PanelKit::Label(stones, "plus", {100, 0}, {50, 60}, kStoneFont, PanelKit::kInk, "+")->bold =
        true;
    magicStoneText = PanelKit::Label(stones, "magicStoneText", {0, 0}, {140, 60}, kStoneFont);
    magicStoneText->bold = true;
    magicStoneText->wrap = false;

    totalStarText = PanelKit::Label(this, "totalStarText", kTotalTextPos, kTotalTextSize,
                                    kTotalFont, Color{0.93f, 0.88f, 0.76f, 1});
    totalStarText->wrap = false;
    PanelKit::Img(this, "totalBack", kBarPos, kBarSize, kBarBack, kBarSize.y / 2);
    totalProgressImg =
        PanelKit::Img(this, "totalProgressImg", kBarPos, kBarSize, kBarFill, kBarSize.y / 2);
    totalProgressImg->fillMethod = ember::FillMethod::Horizontal;
    // Placed on the left end of the bar, 960 - 624 = 336, so the slots under it measure from the
    // point where the fill starts.
    rewardRoot =
        PanelKit::Rect(this, "rewardRoot", {kBarPos.x - kBarLength / 2, kBarPos.y}, {10, 10});
    for (int i = 0; i < kRewardSlots; ++i) {
        auto* slot = rewardRoot->AddChild<AchieveRewardItem>();
        slot->totalLength = kBarLength;
        slot->SetActive(false);
        // The order of this vector matters: ShowRewards finds the slot of reward r at index r - 1.
        rewards.push_back(slot);
    }

    for (int i = 0; i < kGroupSlots; ++i) {
        auto* g = AddChild<AchieveGroup>();
        // Slots go downwards from y 640: 640, 528, 416 and so on. A step of 112 leaves 16 between
        // buttons 96 high.
        g->SetLocalPosition({kGroupX, kGroupTopY - kGroupStep * float(i), 0});
        g->SetActive(false);
        g->onPick = [this](int groupId) { UpdateSelectGroup(groupId); };
        groups.push_back(g);
    }

    rowList = AddChild<ember::ScrollView>("rowList");
    rowList->SetLocalPosition({kListPos.x, kListPos.y, 0});
    rowList->SetSize(kListSize);
    rowList->color = Color::Clear();
    rowList->Content()->SetSize(kListSize);
    rowList->ClampContent();

    // Both handlers capture this, so their ids are kept and must be removed before the panel goes.
    // They run while the panel is hidden too, which only refreshes texts and slots out of sight.
    starSub_ = EventClass::OnAchiveStarAmountUpdate.Add([this](int stars) {
        ShowTotal(stars);
        ShowRewards(stars);
    });
    stoneSub_ = EventClass::OnUpdateMagicStone.Add([this] { ShowMagicStone(); });
    SetActive(false);
}

AchievePanel::~AchievePanel() {
    // Unsubscribes even if OnDestroy was not called before; if it was, the second run finds both
    // ids at 0 and removes nothing.
    OnDestroy();
    if (Ins == this)
        Ins = nullptr;
}

void AchievePanel::OnDestroy() {
    if (starSub_)
        EventClass::OnAchiveStarAmountUpdate.Remove(starSub_);
    if (stoneSub_)
        EventClass::OnUpdateMagicStone.Remove(stoneSub_);
    // 0 stands for "not subscribed", which is what makes a repeated OnDestroy harmless.
    starSub_ = stoneSub_ = 0;
}

// Three stars for each achievement, so 30 of them make 90. Without the tables it is 0, a case
// ShowTotal has to check before dividing.
int AchievePanel::TotalStars() {
    return CfgMgr::Instance ? 3 * static_cast<int>(CfgMgr::Instance->achieveCfgList.size()) : 0;
}

// back is kept until Hide, which runs it once. A second Show before that replaces it, and the
// first one is never run.
void AchievePanel::Show(std::function<void()> back) {
    back_ = std::move(back);
    SetActive(true);
    // No group is selected yet, so the UpdateSelectGroup call at the end has no earlier button to
    // switch off.
    selectedGroup = 0;
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::OpenAchivePanel);
    const int stars = LocalDataMgr::Ins ? LocalDataMgr::Ins->achieveData.GetFinishStarAmount() : 0;
    ShowTotal(stars);
    ShowRewards(stars);
    ShowMagicStone();
    // The group records fill their slots in table order.
    int slot = 0;
    if (CfgMgr::Instance)
        for (const auto& [id, group] : CfgMgr::Instance->achieveGroupDic) {
            // Slots are given out in order, so once they are used up no later group can get one
            // either: one error is logged and the loop ends.
            if (slot >= kGroupSlots) {
                ember::Log::Error("异常：the achievement panel has no slot for group " +
                                  std::to_string(id));
                break;
            }
            groups[slot]->SetActive(true);
            groups[slot]->SetSelected(false);
            groups[slot]->Show(group);
            ++slot;
        }
    for (int i = slot; i < kGroupSlots; ++i)
        groups[i]->SetActive(false);
    // Has to follow the loop above, which clears the selection of each slot it fills and would
    // undo the mark on group 1.
    UpdateSelectGroup(1);
}

void AchievePanel::Hide() {
    SetActive(false);
    // back_ is emptied before the call, so a callback that shows this panel again can store a new
    // one without losing it, and a second Hide calls nothing.
    if (auto back = std::exchange(back_, nullptr))
        back();
}

void AchievePanel::OnClickReturnBtn() {
    // selectedGroup is 1-based and 0 means none, hence the range check before it is used as an
    // index.
    if (selectedGroup >= 1 && selectedGroup <= kGroupSlots)
        groups[selectedGroup - 1]->SetSelected(false);
    selectedGroup = 0;
    Hide();
}

// The button of group g is taken to be groups[g - 1], while Show fills the slots in table order;
// the group ids therefore have to run 1, 2, 3 in that order for the right button to light up. An
// id outside the slots lights none, but its rows are still listed.
void AchievePanel::UpdateSelectGroup(int groupId) {
    if (selectedGroup >= 1 && selectedGroup <= kGroupSlots)
        groups[selectedGroup - 1]->SetSelected(false);
    selectedGroup = groupId;
    if (groupId >= 1 && groupId <= kGroupSlots)
        groups[groupId - 1]->SetSelected(true);
    rowList->normalizedPosition = {0, 1};
    shownRows = 0;
    ember::RectNode* content = rowList->Content();
    // y is the height used so far, starting with one gap. The first row's centre lies at -(12 +
    // 65) = -77 and y grows to 154; the second lies at -219 and y ends at 296, which becomes the
    // content height with a gap left at the bottom.
    float y = kRowGap;
    if (CfgMgr::Instance)
        for (const auto& a : CfgMgr::Instance->achieveCfgList) {
            // The group is the achievement's id without its last two digits: 203 / 100 is 2. Empty
            // records are passed over.
            if (!a || a->id / 100 != groupId)
                continue;
            // Rows left from earlier groups are used first; a new one is made only when this group
            // needs more than exist so far.
            if (shownRows == static_cast<int>(rows.size()))
                rows.push_back(content->AddChild<AchieveItem>());
            AchieveItem* row = rows[shownRows++];
            row->SetActive(true);
            row->SetLocalPosition({kListSize.x / 2, -(y + AchieveItem::kHeight / 2), 0});
            y += AchieveItem::kHeight + kRowGap;
            row->Show(a);
        }
    // Rows beyond shownRows still hold an earlier group's achievements, so they are hidden but
    // kept for the next pick.
    for (size_t i = shownRows; i < rows.size(); ++i)
        rows[i]->SetActive(false);
    // The height is known only after the loop, and clamping must come after the resize, because
    // the limits of scrolling depend on the new size.
    content->SetSize({kListSize.x, y});
    rowList->ClampContent();
}

void AchievePanel::ShowTotal(int stars) {
    const int total = TotalStars();
    // With 90 stars in all, 45 fill half the bar; the cast keeps the division from being done in
    // integers, which would give 0 until the last star.
    totalProgressImg->fillAmount = total > 0 ? static_cast<float>(stars) / total : 0;
    totalStarText->text = StarsLine(stars, total);
}

void AchievePanel::ShowRewards(int stars) {
    if (CfgMgr::Instance)
        for (const auto& [id, reward] : CfgMgr::Instance->achieveRewardDic) {
            // Reward r sits in slot r - 1.
            if (id < 1 || id > kRewardSlots) {
                ember::Log::Error("异常：the achievement panel has no slot for reward " +
                                  std::to_string(id));
                // Unlike the groups, a reward's slot comes from its id and not from its turn, so
                // one that does not fit is skipped and the others are still shown.
                continue;
            }
            rewards[id - 1]->SetActive(true);
            rewards[id - 1]->Show(reward, stars, TotalStars());
        }
}

// Without a save the text keeps what it showed before.
void AchievePanel::ShowMagicStone() {
    if (LocalDataMgr::Ins)
        magicStoneText->text = std::to_string(LocalDataMgr::Ins->GetMagicStoneAmount());
}

}  // namespace emberdeck
