// The desktop's rewarded advert screen (see RewardAdScreen.h).
#include "game/view/platform/RewardAdScreen.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/Button.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIWordItem.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/view/platform/PlatformUi.h"

namespace emberdeck {

// Counts down a fixed stretch of real time and reports through a callback whether the player
// stayed. Show holds the clock and stores the callback, Update counts, and both endings, time
// running out and Leave, go through Finish. Finish is the one place that hides the screen, lets
// the clock go and calls back, so each Show that was given a callback is answered once, at its
// end.
RewardAdScreen* RewardAdScreen::Ins = nullptr;

namespace {

namespace Words {
constexpr int Title = 180;
constexpr int Explain = 181;
constexpr int Leave = 182;
constexpr int SecondsLeft = 183;
}  // namespace Words

// Layout in reference pixels from the centre of the screen.
constexpr ember::Color kShade{0.03f, 0.02f, 0.02f, 0.92f};
constexpr ember::Vec2 kPlateSize{1000, 640};
constexpr ember::Vec2 kTitlePos{0, 240};
constexpr ember::Vec2 kTitleSize{900, 70};
constexpr float kTitleFont = 50;
constexpr ember::Vec2 kExplainPos{0, 120};
constexpr ember::Vec2 kExplainSize{860, 150};
constexpr float kExplainFont = 34;
constexpr ember::Vec2 kCountPos{0, -20};
constexpr ember::Vec2 kCountSize{200, 120};
constexpr float kCountFont = 110;
constexpr ember::Vec2 kSecondsPos{0, -100};
constexpr ember::Vec2 kSecondsSize{700, 50};
constexpr float kSecondsFont = 32;
constexpr ember::Vec2 kLeavePos{0, -220};
constexpr ember::Vec2 kLeaveSize{520, 100};
constexpr float kLeaveFont = 36;

}  // namespace

RewardAdScreen::RewardAdScreen() : ember::Canvas("RewardAdScreen", ember::CanvasMode::Screen) {
    Ins = this;
    sortOrder = PlatformUi::kAdScreenOrder;
    WantsUpdate();
    root = PlatformUi::ShadedRoot(this, kShade);
    auto* plate = PanelKit::Plate(root, "plate", {0, 0}, kPlateSize);
    PanelKit::Word(plate, "title", Words::Title, kTitlePos, kTitleSize, kTitleFont)->bold = true;
    auto* explain =
        PanelKit::Word(plate, "explain", Words::Explain, kExplainPos, kExplainSize, kExplainFont);
    explain->wrap = true;
    countText = PanelKit::Label(plate, "countText", kCountPos, kCountSize, kCountFont);
    countText->bold = true;
    PanelKit::Word(plate, "seconds", Words::SecondsLeft, kSecondsPos, kSecondsSize, kSecondsFont);
    leaveBtn = PanelKit::Btn(plate, "leaveBtn", kLeavePos, kLeaveSize, PanelKit::kButtonDark, "",
                             kLeaveFont, [this] { Leave(); });
    PanelKit::Word(leaveBtn, "word", Words::Leave, {0, 0}, kLeaveSize, kLeaveFont)->color =
        PanelKit::kPlate;
}

RewardAdScreen::~RewardAdScreen() {
    if (Ins == this)
        Ins = nullptr;
}

void RewardAdScreen::Show(std::function<void(bool)> done) {
    // The old showing is closed before anything is stored: its callback gets false, and the clock
    // returns to its earlier state. Without this, isPause below would read the screen's own pause
    // and the clock would stay held after the advert.
    if (IsShowing())
        Finish(false);
    if (auto* timer = GameTimerMgr::Ins) {
        // When the gate opened the advert, the clock is paused already, so Finish leaves it paused
        // and the gate's own Hide decides about it.
        wasPaused_ = timer->isPause;
        timer->PauseGame();
    }
    done_ = std::move(done);
    remaining_ = kSeconds;
    // Rounded up, so 4.2 seconds left read as 5 and 0.3 as 1; 0 does not appear while the screen
    // is open.
    countText->text = std::to_string(static_cast<int>(std::ceil(remaining_)));
    root->SetActive(true);
}

void RewardAdScreen::Leave() {
    // A call while the screen is hidden must not reach Finish, which would start the clock if
    // wasPaused_ is false.
    if (IsShowing())
        Finish(false);
}

bool RewardAdScreen::IsShowing() const {
    return root->ActiveSelf();
}

// The callback comes last and is taken out of done_ first, because it may call Show again; that
// call then finds the screen closed and its new callback is not wiped by this one. A clock that
// was running resumes at single speed.
void RewardAdScreen::Finish(bool rewarded) {
    root->SetActive(false);
    if (!wasPaused_ && GameTimerMgr::Ins)
        GameTimerMgr::Ins->RunGameWithOneSpeed();
    auto done = std::move(done_);
    done_ = nullptr;
    if (done)
        done(rewarded);
}

void RewardAdScreen::Update() {
    if (!IsShowing() || !ember::Engine::Ins)
        return;
    // Real time: the advert lasts as long at double speed and while the game is paused.
    remaining_ -= ember::Engine::Ins->clock.UnscaledDeltaTime();
    if (remaining_ <= 0) {
        Finish(true);
        // Leaves at once: the callback may have opened the screen anew, and the finished count
        // must not be written to the label.
        return;
    }
    countText->text = std::to_string(static_cast<int>(std::ceil(remaining_)));
}

}  // namespace emberdeck
