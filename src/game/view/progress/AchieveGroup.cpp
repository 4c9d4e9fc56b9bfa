// A group button of the achievement panel (see AchieveGroup.h).
#include "game/view/progress/AchieveGroup.h"

#include "engine/ui/Text.h"
#include "game/config/AchieveCfg.h"
#include "game/config/AchieveGroupCfg.h"
#include "game/config/CfgMgr.h"
#include "game/core/EventClass.h"
#include "game/kit/PanelKit.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/progress/AchieveItem.h"

namespace emberdeck {

namespace {
using ember::Color;
using ember::Vec2;
// Draws one selectable group button and works out its red dot from the config and the save. Show
// sets the group and refreshes the dot; after that OnGotAchieveStar refreshes it when a star is
// collected. A click is only reported through onPick: the button does not select itself, so
// whoever handles the pick has to call SetSelected.
constexpr float kNameFont = 34;
constexpr Vec2 kNameSize{AchieveGroup::kWidth - 40, AchieveGroup::kHeight - 20};
constexpr Vec2 kDotPos{AchieveGroup::kWidth / 2 - 14, AchieveGroup::kHeight / 2 - 14};
constexpr Vec2 kDotSize{30, 30};
constexpr Color kDotColor{0.9f, 0.12f, 0.08f, 1};
constexpr Color kFaces[2] = {PanelKit::kButtonDark, PanelKit::kButton};  // not selected, selected
constexpr Color kLabels[2] = {Color{0.93f, 0.88f, 0.76f, 1}, PanelKit::kInk};
}  // namespace

AchieveGroup::AchieveGroup() : Button("AchieveGroup") {
    SetSize({kWidth, kHeight});
    cornerRadius = 22;
    outlineColor = PanelKit::kPlateEdge;
    outlineWidth = 3;
    nameText = PanelKit::Label(this, "nameText", {0, 0}, kNameSize, kNameFont);
    nameText->bold = true;
    nameText->wrap = false;
    redDot = PanelKit::Img(this, "redDot", kDotPos, kDotSize, kDotColor, kDotSize.x / 2);
    redDot->outlineColor = Color::White();
    redDot->outlineWidth = 3;
    redDot->SetActive(false);
    SetSelected(false);
    onClick = [this] {
        if (!isSelected && cfg && onPick)
            onPick(cfg->id);
    };
    sub_ = EventClass::OnGotAchieveStar.Add([this] { UpdateRedDot(); });
}

AchieveGroup::~AchieveGroup() {
    OnDestroy();
}

void AchieveGroup::OnDestroy() {
    // Runs from the destructor too; clearing sub_ makes a second call do nothing. Without the
    // removal the event would call a destroyed button.
    if (sub_)
        EventClass::OnGotAchieveStar.Remove(sub_);
    sub_ = 0;
}

void AchieveGroup::Show(std::shared_ptr<const AchieveGroupCfg> group) {
    cfg = std::move(group);
    nameText->text = cfg ? cfg->Name : std::string();
    UpdateRedDot();
}

void AchieveGroup::SetSelected(bool selected) {
    isSelected = selected;
    color = kFaces[selected ? 1 : 0];
    nameText->color = kLabels[selected ? 1 : 0];
}

// Without a group, config or save the dot is switched off rather than left as it was.
void AchieveGroup::UpdateRedDot() {
    bool ready = false;
    if (cfg && CfgMgr::Instance && LocalDataMgr::Ins) {
        const LD_Achieve& data = LocalDataMgr::Ins->achieveData;
        for (const auto& a : CfgMgr::Instance->achieveCfgList) {
            // An achievement's group is its id without the last two digits: 305 / 100 is 3, so 305
            // belongs to group 3.
            if (!a || a->id / 100 != cfg->id)
                continue;
            // Applies the same rule as AchieveItem::Compute, so dot and row agree; one ready star
            // settles it.
            if (AchieveItem::HasStarReady(data.GetLastGotFinishAmount(a->id),
                                          data.GetAchieveMaxFinishAmount(a->id),
                                          a->AchieveValueList)) {
                ready = true;
                break;
            }
        }
    }
    redDot->SetActive(ready);
}

}  // namespace emberdeck
