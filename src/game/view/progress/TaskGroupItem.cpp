// A group heading of the task list (see TaskGroupItem.h).
#include "game/view/progress/TaskGroupItem.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/config/TaskGroupCfg.h"
#include "game/kit/BaseAudioMgr.h"
#include "game/kit/PanelKit.h"
#include "game/view/progress/ProgressWords.h"

namespace emberdeck {

namespace {
using ember::Vec2;
constexpr float kNameFont = 32;
constexpr Vec2 kNamePos{-20, 0};
constexpr Vec2 kNameSize{460, 64};
// Positions count from the middle of the 560 wide heading, so its edges lie at -280 and 280. The
// name covers -20 ± 230, from -250 to 210, and the sign covers 245 ± 25, from 220 to 270; widening
// either makes them meet.
constexpr Vec2 kSignPos{245, 0};
constexpr Vec2 kSignSize{50, 60};
constexpr float kSignFont = 44;
constexpr ember::Color kHeadingColor{0.80f, 0.62f, 0.38f, 1};
}  // namespace

TaskGroupItem::TaskGroupItem() : Button("TaskGroupItem") {
    SetSize({kWidth, kHeight});
    color = kHeadingColor;
    cornerRadius = 14;
    outlineColor = PanelKit::kPlateEdge;
    outlineWidth = 3;
    nameText = PanelKit::Label(this, "nameText", kNamePos, kNameSize, kNameFont);
    nameText->align = ember::TextAlign::Left;
    nameText->bold = true;
    nameText->wrap = false;
    addText = PanelKit::Label(this, "addText", kSignPos, kSignSize, kSignFont, PanelKit::kInk, "+");
    addText->bold = true;
    onClick = [this] { OnClick(); };
}

void TaskGroupItem::Show(int group, std::shared_ptr<const TaskGroupCfg> cfg) {
    groupId = group;
    // Multiplying the left-to-right constants by the side, not the current positions, lets a
    // repeated call land right after any language change.
    const float side = ProgressRightToLeft() ? -1.0f : 1.0f;
    nameText->SetLocalPosition({kNamePos.x * side, kNamePos.y, 0});
    nameText->align = side < 0 ? ember::TextAlign::Right : ember::TextAlign::Left;
    addText->SetLocalPosition({kSignPos.x * side, kSignPos.y, 0});
    // A missing record is logged, and the heading still works under its number.
    if (!cfg)
        ember::Log::Error("异常：the task list has no group record " + std::to_string(group));
    nameText->text = cfg ? cfg->Name : std::to_string(group);
    // Each call puts the heading back to closed without calling onToggle, so the caller has to
    // hide the group's rows itself.
    isShowGroupItems = false;
    addText->text = "+";
}

void TaskGroupItem::OnClick() {
    // The flag flips first, so onToggle receives the new state.
    isShowGroupItems = !isShowGroupItems;
    if (isShowGroupItems) {
        if (BaseAudioMgr::ins)
            BaseAudioMgr::ins->Play(AudioIndex::OpenTaskGroup);
        addText->text = "-";
    } else {
        addText->text = "+";
    }
    if (onToggle)
        onToggle(groupId, isShowGroupItems);
}

}  // namespace emberdeck
