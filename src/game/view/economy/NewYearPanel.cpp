// The new-year notice (see NewYearPanel.h).
#include "game/view/economy/NewYearPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CommonFunc.h"
#include "game/core/Saturate.h"
#include "game/kit/PanelKit.h"
#include "game/rules/economy/EconomyWords.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/view/platform/TimeToRestPanel.h"
#include "game/view/start/SettingPanel.h"

namespace emberdeck {

namespace {
constexpr ember::Vec2 kPlatePos{960, 600};
constexpr ember::Vec2 kPlateSize{760, 200};
constexpr float kFontSize = 64;
}  // namespace

NewYearPanel::NewYearPanel() : ember::RectNode("NewYearPanel") {
    root = PanelKit::ScreenRoot(this);
    auto* plate = PanelKit::Plate(root, "plate", kPlatePos, kPlateSize);
    yearsText = PanelKit::Label(plate, "yearsText", {0, 0}, kPlateSize, kFontSize);
    yearsText->bold = true;
    root->SetActive(false);
}

void NewYearPanel::Relabel() {
    if (!root->ActiveSelf())
        return;
    const int coming = SaturatingAdd(GameTimerMgr::Ins ? GameTimerMgr::Ins->spendDays : 0, 1);
    yearsText->text = PanelKit::ReplaceDigit(CommonFunc::UIWord(EconomyWords::NewYear), '2',
                                             std::to_string(coming));
}

void NewYearPanel::Show(std::function<void()> call) {
    // The notice settles by itself in a moment; settings opened in the selling
    // phase close for it.
    if (SettingPanel::Ins && SettingPanel::Ins->IsShowing())
        SettingPanel::Ins->Hide();
    root->SetActive(true);
    Relabel();
    wait_.Kill();
    wait_ = ember::Engine::Ins->tweens.Sequence(this);
    wait_.AppendInterval(showTime).AppendCallback([this, call] {
        wait_ = {};  // it has run; Hide must not kill it from inside itself
        OnClickStartNewYearBtn();
        if (call)
            call();
    });
}

bool NewYearPanel::IsShowing() const {
    return root->ActiveSelf();
}

void NewYearPanel::BeginYearNow() {
    Hide();
    if (GameTimerMgr::Ins)
        GameTimerMgr::Ins->GotoNextYear();
}

void NewYearPanel::Hide() {
    wait_.Kill();
    root->SetActive(false);
}

void NewYearPanel::OnClickStartNewYearBtn() {
    BeginYearNow();
    if (TimeToRestPanel::Ins)
        TimeToRestPanel::Ins->Show();
}

}  // namespace emberdeck
