// The break offer after a year's end (see TimeToRestPanel.h).
#include "game/view/platform/TimeToRestPanel.h"

#include "engine/store/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/core/GameConst.h"
#include "game/core/TutorialState.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIWordItem.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/economy/RestGift.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"
#include "game/view/platform/PlatformUi.h"

namespace emberdeck {

// Offers a break for a rewarded advert and holds the game clock while the offer is open. Accepting
// asks ADSdkManager for the advert and gives the RestGift on success; refusing is counted in the
// save and, at the limit, leads to an interstitial. Show and Hide take and drop the clock hold,
// each checking IsShowing first so that the holds stay paired. Advert answers reach the panel
// through Ins and not through a captured pointer, because it may be gone by then.
TimeToRestPanel* TimeToRestPanel::Ins = nullptr;

namespace {

namespace Words {
constexpr int Title = 139;
constexpr int Offer = 140;
constexpr int Watch = 141;
constexpr int NoThanks = 142;
}  // namespace Words

// Layout in reference pixels from the centre of the screen.
constexpr ember::Color kShade{0, 0, 0, 0.5f};
constexpr ember::Vec2 kPlateSize{900, 520};
constexpr ember::Vec2 kTitlePos{0, 185};
constexpr ember::Vec2 kTitleSize{800, 70};
constexpr float kTitleFont = 50;
constexpr ember::Vec2 kOfferPos{0, 55};
constexpr ember::Vec2 kOfferSize{800, 150};
constexpr float kOfferFont = 36;
constexpr ember::Vec2 kConfirmPos{180, -150};
constexpr ember::Vec2 kClosePos{-180, -150};
constexpr ember::Vec2 kBtnSize{320, 110};
constexpr float kBtnFont = 40;

}  // namespace

TimeToRestPanel::TimeToRestPanel() : ember::Canvas("TimeToRestPanel", ember::CanvasMode::Screen) {
    Ins = this;
    sortOrder = PlatformUi::kRestOrder;
    root = PlatformUi::ShadedRoot(this, kShade);
    auto* plate = PanelKit::Plate(root, "plate", {0, 0}, kPlateSize);
    PanelKit::Word(plate, "title", Words::Title, kTitlePos, kTitleSize, kTitleFont)->bold = true;
    PanelKit::Word(plate, "offer", Words::Offer, kOfferPos, kOfferSize, kOfferFont)->wrap = true;
    confirmBtn =
        PlatformUi::AnimatedWordButton(plate, "confirmBtn", kConfirmPos, kBtnSize, PanelKit::kGreen,
                                       Words::Watch, kBtnFont, [this] { OnClickConfirm(); });
    closeBtn =
        PlatformUi::AnimatedWordButton(plate, "closeBtn", kClosePos, kBtnSize, PanelKit::kButton,
                                       Words::NoThanks, kBtnFont, [this] { Refuse(); });
}

TimeToRestPanel::~TimeToRestPanel() {
    // A newer panel may have taken Ins over already; its pointer must survive this one's end.
    if (Ins == this)
        Ins = nullptr;
}

void TimeToRestPanel::Show() {
    if (TutorialState::Showing())
        return;
    auto* timer = GameTimerMgr::Ins;
    // With spendDays at 0 or 1 nothing is offered; 2 is the first value that can open it. An offer
    // already open is left alone, since opening it again would change opening_ and turn away the
    // advert it is waiting for.
    if (!timer || timer->spendDays <= 1 || IsShowing())
        return;
    root->SetActive(true);
    ++opening_;
    clock_.Hold();
}

void TimeToRestPanel::Hide() {
    if (!IsShowing())
        return;
    clock_.Release();
    root->SetActive(false);
}

bool TimeToRestPanel::IsShowing() const {
    return root->ActiveSelf();
}

void TimeToRestPanel::OnClickConfirm() {
    // The reward goes only to the offer that asked for it: a late answer finds it
    // closed, or opened again in another year or another game.
    ADSdkManager::ShowRewardADForPanel(
        [opening = opening_] {
            if (auto* panel = TimeToRestPanel::Ins;
                panel && panel->IsShowing() && panel->opening_ == opening) {
                // Closing comes before the gift: IsShowing is false from here on, so a repeated
                // answer to the same advert gives nothing more.
                panel->Hide();
                RestGift::Give();
            }
        },
        [] {
            if (TimeToRestPanel::Ins)
                TimeToRestPanel::Ins->Hide();
        });
}

void TimeToRestPanel::Refuse() {
    auto* save = LocalDataMgr::Ins;
    // With no save to count in, or with the ads removed, a refusal just closes the offer and the
    // count stays as it was.
    if (!save || save->IsDisableAD()) {
        Hide();
        return;
    }
    const int n = save->store.GetInt(LocalKeys::RefuseRest, 0);
    // n is the count before this refusal. With a limit of 2, a stored 0 gives 1 < 2, so 1 is saved
    // and the offer closes; the next refusal gives 2 < 2, which fails, and goes on to the
    // interstitial.
    if (n + 1 < GameConst::MaxRefuseTime) {
        save->SetIntAndSave(LocalKeys::RefuseRest, n + 1);
        Hide();
        return;
    }
    // Passed for both answers of the interstitial and run directly when there is no ADSdkManager,
    // so the count restarts at 0 and the offer closes on each of these paths. Until it runs the
    // offer stays open and the clock held.
    auto after = [] {
        if (LocalDataMgr::Ins)
            LocalDataMgr::Ins->SetIntAndSave(LocalKeys::RefuseRest, 0);
        if (TimeToRestPanel::Ins)
            TimeToRestPanel::Ins->Hide();
    };
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->ShowInterstitalAD(after, after);
    else
        after();
}

}  // namespace emberdeck
