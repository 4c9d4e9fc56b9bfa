// The end of a game (see GameOverPanel.h).
#include "game/view/economy/GameOverPanel.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CommonFunc.h"
#include "game/core/EventClass.h"
#include "game/core/GameConst.h"
#include "game/kit/Button.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIWordItem.h"
#include "game/rules/economy/EconomyWords.h"
#include "game/rules/economy/GameTimerMgr.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/platform/CommonFuncAds.h"
#include "game/rules/table/CardLifeLogic.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/economy/TableExit.h"
#include "game/view/platform/StorePanel.h"

namespace emberdeck {

namespace {
// Positions are centres: the plate's on the screen root, the rest relative to their parent, with y
// growing upwards.
constexpr ember::Color kShade{0.05f, 0.02f, 0.02f, 0.6f};
constexpr ember::Vec2 kPlatePos{960, 560};
constexpr ember::Vec2 kPlateSize{900, 520};
constexpr ember::Vec2 kSkullPos{0, 195};
constexpr ember::Vec2 kSkullSize{120, 90};
constexpr float kSkullFont = 70;
constexpr ember::Vec2 kTitlePos{0, 120};
constexpr ember::Vec2 kTitleSize{820, 70};
constexpr float kTitleFont = 50;
constexpr ember::Vec2 kContentPos{0, 50};
constexpr ember::Vec2 kContentSize{820, 60};
constexpr float kContentFont = 36;
constexpr ember::Vec2 kStonesPos{-60, -30};
constexpr ember::Vec2 kStonesSize{260, 60};
constexpr float kStonesFont = 38;
constexpr ember::Vec2 kAddStonePos{110, -30};
constexpr ember::Vec2 kAddStoneSize{64, 64};
// With the 360-wide buttons centred at -200 and 200, they span -380 to -20 and 20 to 380, leaving
// a gap of 40 inside the 900-wide plate.
constexpr ember::Vec2 kReturnPos{-200, -170};
constexpr ember::Vec2 kRecoverPos{200, -170};
constexpr ember::Vec2 kBigButtonSize{360, 130};
constexpr float kButtonFont = 40;
constexpr ember::Vec2 kButtonWordSize{340, 56};
// On the recover button the word sits above the price.
constexpr ember::Vec2 kRecoverWordPos{0, 28};
constexpr ember::Vec2 kCostPos{0, -30};
constexpr ember::Vec2 kCostSize{100, 60};
constexpr ember::Vec2 kGlyphSize{70, 60};
namespace Words {
constexpr int Title = 116;
constexpr int BackToStart = 118;
constexpr int ReviveAll = 119;
}  // namespace Words
const char* const kStone = "💎";
}  // namespace

GameOverPanel::GameOverPanel() : ember::RectNode("GameOverPanel") {
    root = PanelKit::ScreenRoot(this);
    PanelKit::Shade(root, kShade);
    auto* plate = PanelKit::Plate(root, "plate", kPlatePos, kPlateSize);
    // Glyph labels stay white so the pictures keep their own colours.
    // The stone and the line under the title keep to one line, shrinking at a large
    // text size rather than running over the title.
    PanelKit::Label(plate, "icon", kSkullPos, kSkullSize, kSkullFont, ember::Color::White(), "🪦")
        ->wrap = false;
    PanelKit::Word(plate, "title", Words::Title, kTitlePos, kTitleSize, kTitleFont)->bold = true;
    contentText = PanelKit::Label(plate, "contentText", kContentPos, kContentSize, kContentFont);
    contentText->wrap = false;
    // The icon hangs 70 to the left of the amount, here at x -130, so moving kStonesPos carries
    // both along.
    PanelKit::Label(plate, "stoneIcon", {kStonesPos.x - 70, kStonesPos.y}, kGlyphSize, kStonesFont,
                    ember::Color::White(), kStone);
    stoneAmountText =
        PanelKit::Label(plate, "stoneAmountText", kStonesPos, kStonesSize, kStonesFont);
    addStoneBtn = PanelKit::Btn(plate, "addStoneBtn", kAddStonePos, kAddStoneSize, PanelKit::kGreen,
                                "+", kButtonFont, [this] { OnClickAddStoneBtn(); });
    returnBtn = PanelKit::Btn(plate, "returnBtn", kReturnPos, kBigButtonSize, PanelKit::kButton, "",
                              kButtonFont, [this] { OnClickReturnBtn(); });
    PanelKit::Word(returnBtn, "word", Words::BackToStart, {0, 0}, kButtonWordSize, kButtonFont);
    // The button's own label is empty because the word, heart, price and stone are separate
    // children of it.
    recoverAllBtn =
        PanelKit::Btn(plate, "recoverAllBtn", kRecoverPos, kBigButtonSize, PanelKit::kGreen, "",
                      kButtonFont, [this] { OnClickRecoverAllBtn(); });
    // It pays magic stones, and sounds like it.
    recoverAllBtn->clickSound = Button::ClickSound::Stone;
    // The recover button reads its word over "❤ 20 💎": the heart, the price, the stone.
    PanelKit::Word(recoverAllBtn, "word", Words::ReviveAll, kRecoverWordPos, kButtonWordSize,
                   kButtonFont);
    PanelKit::Label(recoverAllBtn, "heartIcon", {kCostPos.x - 70, kCostPos.y}, kGlyphSize,
                    kButtonFont, ember::Color::White(), "❤️");
    costStoneText =
        PanelKit::Label(recoverAllBtn, "costStoneText", kCostPos, kCostSize, kButtonFont);
    PanelKit::Label(recoverAllBtn, "costIcon", {kCostPos.x + 70, kCostPos.y}, kGlyphSize,
                    kButtonFont, ember::Color::White(), kStone);
    // GameUIMgr reads this root's active flag to tell whether a game over is showing, so the panel
    // has to start hidden.
    root->SetActive(false);
    // Subscribed last, since the handler writes stoneAmountText. It also runs while the panel is
    // hidden.
    sub_ = EventClass::OnUpdateMagicStone.Add([this] { OnUpdateMagicStone(); });
}

GameOverPanel::~GameOverPanel() {
    // The handler captures this, so it must be gone before the panel is.
    EventClass::OnUpdateMagicStone.Remove(sub_);
}

// Stores the continuation for the recover button and fills in the texts. The root must be active
// and shownDays_ set before Relabel, which does nothing on a hidden panel.
void GameOverPanel::Show(int /*gotCardAmount*/, int days, std::function<void()> call) {
    // The reported count is taken from the table, not from the first argument, for which
    // GameUIMgr::GameOver passes a plain 0.
    const int cards = CardLifeLogic::Ins ? CardLifeLogic::Ins->LiveCardCount() : 0;
    if (auto* sdk = ADSdkManager::Instance) {
        sdk->Event_Normal(GaEventType::GameOverCardsAmount, "CardAmount", std::to_string(cards));
        sdk->Event_Normal(GaEventType::GameOverGameDay, "GameDay",
                          std::to_string(GameTimerMgr::Ins ? GameTimerMgr::Ins->spendDays : days));
    }
    if (GameTimerMgr::Ins)
        GameTimerMgr::Ins->SetOneSpeed();
    recoverAllCall = std::move(call);
    root->SetActive(true);
    shownDays_ = days;
    Relabel();
    OnUpdateMagicStone();
    costStoneText->text = std::to_string(GameConst::RecoverAllCostStone);
}

// The digit 3 in the wording is the placeholder for the days: with shownDays_ at 12, the 3 gives
// way to 12.
void GameOverPanel::Relabel() {
    // A language change calls this whether or not a game is over. A hidden panel can skip it, as
    // the next Show words it afresh.
    if (!root->ActiveSelf())
        return;
    contentText->text = PanelKit::ReplaceDigit(CommonFunc::UIWord(EconomyWords::GameOver), '3',
                                               std::to_string(shownDays_));
}

// Leaves recoverAllCall in place; GameUIMgr::ClearTemp drops it separately.
void GameOverPanel::Hide() {
    root->SetActive(false);
}

void GameOverPanel::OnClickRecoverAllBtn() {
    // When this fails the panel stays open and the continuation is kept, so the player can try
    // again. The same constant is checked, charged and shown as the price.
    if (!StorePanel::EnoughStones(GameConst::RecoverAllCostStone))
        return;
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::GameOverRecoverAll);
    LocalDataMgr::Ins->AddMagicStoneAmount(-GameConst::RecoverAllCostStone);
    // Hidden before the continuation runs: if that shows a new game over, a later Hide would close
    // it.
    Hide();
    // Taken first: the continuation may lead to another game over.
    auto call = std::move(recoverAllCall);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    recoverAllCall = nullptr;
    // Calling an empty std::function would throw.
    if (call)
        call();
}

void GameOverPanel::OnClickReturnBtn() {
    // Handed to the advert call as its callback, so the panel stays up until that runs it, and
    // must still exist then. The saved game is cleared before the return to the start screen.
    auto leave = [this] {
        Hide();
        if (LocalDataMgr::Ins)
            LocalDataMgr::Ins->ClearLastGameData();
        if (TableExit::Ins)
            TableExit::Ins->ReturnToLogin();
    };
    CommonFunc::ShowInterstitalAD(leave);
}

void GameOverPanel::OnClickAddStoneBtn() {
    // This panel stays open beneath, and its stone count follows through OnUpdateMagicStone.
    if (StorePanel::Ins)
        StorePanel::Ins->Show();
}

// Serves both the event and Show, reading the current total each time; without a save manager it
// shows 0.
void GameOverPanel::OnUpdateMagicStone() {
    const int stones = LocalDataMgr::Ins ? LocalDataMgr::Ins->GetMagicStoneAmount() : 0;
    stoneAmountText->text = std::to_string(stones);
}

}  // namespace emberdeck
