// One row of the task list (see TaskItem.h).
#include "game/progress/TaskItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/config/TaskCfg.h"
#include "game/economy/PanelKit.h"
#include "game/progress/LeftInfoPanel.h"
#include "game/progress/ProgressWords.h"

namespace emberdeck {

namespace {
using ember::Vec2;
constexpr float kNameFont = 28;
constexpr float kNameX = -30;
constexpr float kNameWidth = 440;
constexpr float kPadding = 14;  // above and below the name
constexpr Vec2 kMarkPos{240, 0};
constexpr Vec2 kMarkSize{56, 52};
constexpr float kMarkFont = 32;
constexpr ember::Color kRowColor{1, 1, 1, 0.55f};
constexpr float kLineSpacing = 1.3f;  // a line's height in ems

// Decodes one UTF-8 code point at i and moves i past it.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    char32_t c = len == 1 ? b : b & (0x7F >> len);
    for (int k = 1; k < len && i + k < s.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    return c;
}

bool Wide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || c >= 0x1F300;
}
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
    isFinished = finished;
    finishState->SetActive(finished);
}

void TaskItem::ShowFinished() {
    if (isFinished)
        return;
    isFinished = true;
    finishState->SetActive(true);
}

float TaskItem::TextHeight(const std::string& text, float fontSize, float width) {
    if (text.empty() || width <= 0 || fontSize <= 0)
        return 0;
    // A line takes words while they fit; a word wider than a line breaks inside
    // it. Wide characters (Chinese, Japanese) are words of their own. The widths
    // lean wide, so a row is rather a little tall than overrun by its name.
    width *= 0.95f;
    int lines = 1;
    float line = 0;
    auto place = [&](float w) {
        if (line > 0 && line + w > width) {
            ++lines;
            line = 0;
        }
        while (w > width) {
            ++lines;
            w -= width;
        }
        line += w;
    };
    float word = 0;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        if (c == '\n') {
            place(word);
            word = 0;
            ++lines;
            line = 0;
        } else if (c == ' ') {
            place(word);
            word = 0;
            if (line > 0)
                line += fontSize * 0.3f;  // a space at a line's end does not wrap
        } else if (Wide(c)) {
            place(word);
            word = 0;
            place(fontSize);
        } else {
            word += fontSize * (c >= 'A' && c <= 'Z' ? 0.68f : 0.58f);
        }
    }
    place(word);
    return lines * fontSize * kLineSpacing;
}

float TaskItem::FittedHeight() const {
    return std::max(kMinHeight, TextHeight(nameText->text, nameText->fontSize, nameText->Size().x) +
                                    2 * kPadding);
}

void TaskItem::Fit() {
    const float h = FittedHeight();
    if (std::fabs(h - Size().y) < 0.5f)
        return;
    SetSize({Size().x, h});  // the width stays
    nameText->SetSize({nameText->Size().x, h});
    if (LeftInfoPanel::Ins)
        LeftInfoPanel::Ins->LayoutTaskList();
}

void TaskItem::Update() {
    // Updates run only while the row is shown: a gap in the frames means it was
    // hidden and has just come back.
    auto* engine = ember::Engine::Ins;
    if (!engine)
        return;
    const long long frame = static_cast<long long>(engine->clock.FrameCount());
    if (frame != lastFrame_ + 1)
        waited_ = 0;
    lastFrame_ = frame;
    if (waited_ < 0)
        return;
    waited_ += engine->clock.UnscaledDeltaTime();
    if (waited_ >= kFitDelay) {
        waited_ = -1;
        Fit();
    }
}

}  // namespace emberdeck
