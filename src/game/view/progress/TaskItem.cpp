// One row of the task list (see TaskItem.h).
#include "game/view/progress/TaskItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/config/TaskCfg.h"
#include "game/kit/PanelKit.h"
#include "game/kit/TextSize.h"
#include "game/view/progress/ProgressWords.h"

namespace emberdeck {

namespace {
using ember::Vec2;
constexpr float kNameFont = 28;
constexpr float kNameX = -30;
constexpr float kNameWidth = 440;
constexpr float kPadding = 14;  // above and below the name
// Within the row's -280 to 280, the name covers -250 to 190 and the mark 212 to 268.
constexpr Vec2 kMarkPos{240, 0};
constexpr Vec2 kMarkSize{56, 52};
constexpr float kMarkFont = 32;
constexpr ember::Color kRowColor{1, 1, 1, 0.55f};

}  // namespace

TaskItem::TaskItem() : ember::Image("TaskItem") {
    WantsUpdate();
    SetSize({kWidth, kMinHeight});
    color = kRowColor;
    cornerRadius = 10;
    raycastTarget = false;  // a drag on a row scrolls the list
    nameText = PanelKit::Label(this, "nameText", {kNameX, 0}, {kNameWidth, kMinHeight}, kNameFont);
    nameText->align = ember::TextAlign::Left;
    finishState = PanelKit::Label(this, "finishState", kMarkPos, kMarkSize, kMarkFont,
                                  ember::Color::White(), "✅");
    finishState->SetActive(false);
}

void TaskItem::Show(std::shared_ptr<const TaskCfg> cfg, bool finished) {
    const float side = ProgressRightToLeft() ? -1.0f : 1.0f;
    nameText->SetLocalPosition({kNameX * side, 0, 0});
    nameText->align = side < 0 ? ember::TextAlign::Right : ember::TextAlign::Left;
    finishState->SetLocalPosition({kMarkPos.x * side, kMarkPos.y, 0});
    taskCfg = std::move(cfg);
    nameText->text = taskCfg ? taskCfg->Name : std::string();
    // The height is not touched here; Update fits it after the delay, and a row already on screen
    // needs Refit to be measured again.
    isFinished = finished;
    finishState->SetActive(finished);
}

void TaskItem::ShowFinished() {
    if (isFinished)
        return;
    isFinished = true;
    finishState->SetActive(true);
}

float TaskItem::FittedHeight() const {
    // A text 80 high gives 80 + 28 = 108, while one of 38 or less stays at the minimum of 66.
    return std::max(
        kMinHeight,
        TextSize::Height(nameText->text, nameText->fontSize, nameText->Size().x) + 2 * kPadding);
}

void TaskItem::Fit() {
    const float h = FittedHeight();
    // Differences under half a pixel are dropped, so an unchanged row does not set off a new
    // layout of the whole list.
    if (std::fabs(h - Size().y) < 0.5f)
        return;
    SetSize({Size().x, h});  // the width stays
    // The name's width stays as well, so the next measurement wraps the same way and the height
    // settles.
    nameText->SetSize({nameText->Size().x, h});
    if (onResized)
        onResized();
}

void TaskItem::Update() {
    // Updates run only while the row is shown: a gap in the frames means it was
    // hidden and has just come back.
    auto* engine = ember::Engine::Ins;
    if (!engine)
        return;
    const long long frame = static_cast<long long>(engine->clock.FrameCount());
    // After updates in frames 10 and 11, one in frame 20 is not 12, so the wait restarts. The
    // initial -2 makes the very first update restart it too.
    if (frame != lastFrame_ + 1)
        waited_ = 0;
    lastFrame_ = frame;
    if (waited_ < 0)
        return;
    // Unscaled time keeps the fit coming when the game's time is slowed or stopped. At 0.016
    // seconds a frame it falls on the seventh update, at 0.112.
    waited_ += engine->clock.UnscaledDeltaTime();
    if (waited_ >= kFitDelay) {
        // Set before Fit, so a Refit called from onResized is not overwritten.
        waited_ = -1;
        Fit();
    }
}

}  // namespace emberdeck
