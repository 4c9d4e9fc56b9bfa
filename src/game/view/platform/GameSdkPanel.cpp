// The ad-or-stones gate (see GameSdkPanel.h).
#include "game/view/platform/GameSdkPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventClass.h"
#include "game/core/SpecialCardId.h"
#include "game/core/TutorialState.h"
#include "game/kit/Button.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIWordItem.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/platform/GatePayment.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/platform/PlatformUi.h"
#include "game/view/platform/StorePanel.h"

namespace emberdeck {

// Holds a shortcut back until the player watches an advert or pays stones, then runs it once. Show
// stores the callback and its type, holds the clock and numbers the opening. The advert and the
// stone button both end in Grant, which closes the gate before it runs the callback, while closing
// by Hide drops the callback unrun. The stone balance is written on each Show and again whenever
// the magic stone event fires.
GameSdkPanel* GameSdkPanel::Ins = nullptr;

namespace {

namespace Words {
constexpr int WatchAd = 121;
constexpr int PayStones = 122;
constexpr int TitleRecoverLife = 136;
constexpr int TitleRefreshCard = 137;
constexpr int TitleBaoXiangKey = 138;
}  // namespace Words

// Layout in reference pixels from the centre of the screen.
constexpr ember::Color kShade{0, 0, 0, 0.55f};
constexpr ember::Vec2 kPlatePos{0, 0};
constexpr ember::Vec2 kPlateSize{940, 600};
constexpr ember::Vec2 kTitlePos{0, 225};
constexpr ember::Vec2 kTitleSize{780, 70};
constexpr float kTitleFont = 46;
constexpr ember::Vec2 kIconPos{0, 85};
constexpr ember::Vec2 kIconSize{150, 150};
constexpr ember::Vec2 kBalancePos{-20, -40};
constexpr ember::Vec2 kBalanceSize{200, 60};
constexpr float kBalanceFont = 38;
constexpr ember::Vec2 kAddStonePos{110, -40};
constexpr ember::Vec2 kAddStoneSize{64, 64};
constexpr ember::Vec2 kAdBtnPos{-210, -180};
constexpr ember::Vec2 kStoneBtnPos{210, -180};
constexpr ember::Vec2 kBigBtnSize{380, 130};
constexpr ember::Vec2 kBtnWordPos{0, 28};
constexpr ember::Vec2 kBtnWordSize{360, 56};
constexpr ember::Vec2 kBtnLinePos{0, -30};
constexpr ember::Vec2 kBtnLineSize{200, 56};
constexpr float kBtnFont = 38;
// Half the plate less 50 gives (420, 250), so the 72-pixel button ends 14 pixels inside the
// plate's edges.
constexpr ember::Vec2 kCloseBtnPos{kPlateSize.x / 2 - 50, kPlateSize.y / 2 - 50};
constexpr ember::Vec2 kCloseBtnSize{72, 72};
constexpr ember::Vec2 kGlyphSize{70, 60};

}  // namespace

GameSdkPanel::GameSdkPanel() : ember::Canvas("GameSdkPanel", ember::CanvasMode::Screen) {
    Ins = this;
    sortOrder = PlatformUi::kGateOrder;
    // Show picks from this list by the number of the ADType, so the order here must follow the
    // enum, as must the order of kTitles.
    iconSprites = {"Card/" + std::to_string(SpecialCardId::RecoverLife), "CardBag/1",
                   "Card/" + std::to_string(SpecialCardId::BaoXiang)};
    root = PlatformUi::ShadedRoot(this, kShade);
    auto* plate = PanelKit::Plate(root, "plate", kPlatePos, kPlateSize);
    // The recover title is only a starting word; each Show sets the one that fits its type.
    titleText =
        PanelKit::Word(plate, "title", Words::TitleRecoverLife, kTitlePos, kTitleSize, kTitleFont);
    titleText->bold = true;
    iconImage = PanelKit::Img(plate, "iconImage", kIconPos, kIconSize, ember::Color::White(), 18);
    PanelKit::Label(plate, "stoneIcon", {kBalancePos.x - 110, kBalancePos.y}, kGlyphSize,
                    kBalanceFont, ember::Color::White(), PanelKit::kStone);
    stoneAmountText =
        PanelKit::Label(plate, "stoneAmountText", kBalancePos, kBalanceSize, kBalanceFont);
    addStoneBtn = PanelKit::Btn(plate, "addStoneBtn", kAddStonePos, kAddStoneSize, PanelKit::kGreen,
                                "+", kBtnFont, [this] { OnClickAddStoneBtn(); });

    adBtn = PanelKit::Btn(plate, "adBtn", kAdBtnPos, kBigBtnSize, PanelKit::kGreen, "", kBtnFont,
                          [this] { OnClickAdBtn(); });
    PanelKit::Word(adBtn, "word", Words::WatchAd, kBtnWordPos, kBtnWordSize, kBtnFont);
    PanelKit::Label(adBtn, "adIcon", kBtnLinePos, kGlyphSize, kBtnFont, ember::Color::White(), "🎬");

    stoneBtn = PanelKit::Btn(plate, "stoneBtn", kStoneBtnPos, kBigBtnSize, PanelKit::kButton, "",
                             kBtnFont, [this] { OnClickStoneBtn(); });
    stoneBtn->clickSound = Button::ClickSound::Stone;
    PanelKit::Word(stoneBtn, "word", Words::PayStones, kBtnWordPos, kBtnWordSize, kBtnFont);
    costStoneText = PanelKit::Label(stoneBtn, "costStoneText", {kBtnLinePos.x - 25, kBtnLinePos.y},
                                    kBtnLineSize, kBtnFont);
    PanelKit::Label(stoneBtn, "costIcon", {kBtnLinePos.x + 45, kBtnLinePos.y}, kGlyphSize, kBtnFont,
                    ember::Color::White(), PanelKit::kStone);

    closeBtn = PanelKit::Btn(
        plate, "closeBtn", kCloseBtnPos, kCloseBtnSize, PanelKit::kButtonDark, "×", kBtnFont,
        [this] { OnClickCloseBtn(); }, PanelKit::kPlate);
    // The handler captures this, so the id is kept for the destructor to unsubscribe before the
    // panel is gone.
    stoneSub_ = EventClass::OnUpdateMagicStone.Add([this] { OnUpdateMagicStone(); });
}

GameSdkPanel::~GameSdkPanel() {
    EventClass::OnUpdateMagicStone.Remove(stoneSub_);
    // Cleared only while it still points here, so a panel made later keeps its place.
    if (Ins == this)
        Ins = nullptr;
}

void GameSdkPanel::Show(ADType type, std::function<void()> call) {
    // Opened again while open: the clock the player left stays the one to restore.
    clock_.Hold();
    successCall = std::move(call);
    adType = type;
    // An advert asked for in opening 3 brings back 3; if the gate has been opened again since,
    // this is 4 and that answer grants nothing.
    ++opening_;
    root->SetActive(true);
    OnUpdateMagicStone();
    // The price shown comes from the same CostOf that OnClickStoneBtn checks against the balance.
    costStoneText->text = std::to_string(GatePayment::CostOf(type));
    // The number indexes both tables. A type outside them keeps the previous icon and gets word id
    // 0 as its title.
    const int index = static_cast<int>(type);
    if (index >= 0 && index < kADTypeCount)
        iconImage->sprite = iconSprites[index];
    static constexpr int kTitles[kADTypeCount] = {Words::TitleRecoverLife, Words::TitleRefreshCard,
                                                  Words::TitleBaoXiangKey};
    titleText->wordId = index >= 0 && index < kADTypeCount ? kTitles[index] : 0;
    titleText->Refresh();
}

// The callback is dropped even when the gate is already hidden, but the clock is released only
// when it was showing, so a second Hide does not release it again.
void GameSdkPanel::Hide() {
    successCall = nullptr;
    if (!IsShowing())
        return;
    clock_.Release();
    root->SetActive(false);
}

bool GameSdkPanel::IsShowing() const {
    return root->ActiveSelf();
}

void GameSdkPanel::Grant() {
    // Taken before the gate closes, which drops it; the shortcut may open the gate again.
    auto call = std::move(successCall);
    successCall = nullptr;
    // Closing comes before the call: a shortcut that opens the gate again would otherwise have its
    // new opening shut and its callback dropped here.
    Hide();
    if (call)
        call();
}

void GameSdkPanel::OnClickCloseBtn() {
    Hide();
}

void GameSdkPanel::OnClickAdBtn() {
    auto* sdk = ADSdkManager::Instance;
    // Bringing the dead back is free through this button while the tutorial shows: it grants at
    // once, with no advert and no event sent. Outside the tutorial the press is reported first and
    // the advert follows as for the other types.
    if (adType == ADType::RecoverLife) {
        if (TutorialState::Showing()) {
            Grant();
            return;
        }
        if (sdk)
            sdk->Event_Normal(GaEventType::RecoverCardWatchAd);
    }
    // The host may answer late, or never: the reward goes only to the opening
    // that asked for it, while it is still showing.
    ADSdkManager::ShowRewardADForPanel([opening = opening_] {
        // The answer carries only the opening's number and finds the panel through Ins, so one
        // that arrives after the panel was destroyed touches nothing.
        auto* gate = GameSdkPanel::Ins;
        if (gate && gate->IsShowing() && gate->opening_ == opening)
            gate->Grant();
    });
}

void GameSdkPanel::OnClickStoneBtn() {
    // With too few stones nothing is paid and the callback stays stored, so this opening can still
    // be granted.
    if (!StorePanel::EnoughStones(GatePayment::CostOf(adType)))
        return;
    // Paid before Grant, because the shortcut may open the gate again with another type, and
    // adType would then name the wrong price.
    GatePayment::PayWithStones(adType);
    Grant();
}

// The gate is not hidden here, so its callback and opening number stay valid while the store is
// up.
void GameSdkPanel::OnClickAddStoneBtn() {
    if (StorePanel::Ins)
        StorePanel::Ins->Show();
}

void GameSdkPanel::OnUpdateMagicStone() {
    // Reads 0 when there is no save data manager.
    stoneAmountText->text =
        std::to_string(LocalDataMgr::Ins ? LocalDataMgr::Ins->GetMagicStoneAmount() : 0);
}

}  // namespace emberdeck
