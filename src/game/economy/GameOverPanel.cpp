// The end of a game (see GameOverPanel.h).
#include "game/economy/GameOverPanel.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/CommonFunc.h"
#include "game/economy/EconomyLinks.h"
#include "game/economy/EconomyWords.h"
#include "game/economy/GameTimerMgr.h"
#include "game/economy/PanelKit.h"
#include "game/save/LocalDataMgr.h"
#include "game/table/CardLifeLogic.h"
#include "game/table/EventClass.h"
#include "game/table/GameConst.h"
#include "game/table/GameMgr.h"
#include "game/ui/Button.h"

namespace emberdeck {

namespace {
// Builds the game-over panel once, hidden, and refills its texts each time Show runs. Show reports
// the result to analytics, sets the clock to single speed and keeps the caller's continuation. The
// player then either pays magic stones, which hides the panel and runs that continuation, or
// leaves, which clears the saved game and goes back to the login. The stone count follows the
// magic stone event for as long as the panel exists, shown or not.
constexpr ember::Vec2 kScreen{ember::Canvas::kReferenceWidth, ember::Canvas::kReferenceHeight};
constexpr ember::Color kShade{0.05f, 0.02f, 0.02f, 0.6f};
constexpr ember::Vec2 kPlatePos{960, 560};
constexpr ember::Vec2 kPlateSize{900, 520};
constexpr ember::Vec2 kSkullPos{0, 170};
constexpr ember::Vec2 kSkullSize{200, 120};
constexpr float kSkullFont = 96;
constexpr ember::Vec2 kContentPos{0, 40};
constexpr ember::Vec2 kContentSize{820, 120};
constexpr float kContentFont = 44;
constexpr ember::Vec2 kStonesPos{-60, -60};
constexpr ember::Vec2 kStonesSize{260, 60};
constexpr float kStonesFont = 38;
constexpr ember::Vec2 kAddStonePos{110, -60};
constexpr ember::Vec2 kAddStoneSize{64, 64};
constexpr ember::Vec2 kReturnPos{-190, -175};
constexpr ember::Vec2 kRecoverPos{190, -175};
constexpr ember::Vec2 kBigButtonSize{300, 100};
constexpr float kButtonFont = 44;
constexpr ember::Vec2 kCostPos{0, 0};
constexpr ember::Vec2 kCostSize{100, 80};
constexpr ember::Vec2 kGlyphSize{80, 80};
const char* const kStone = "💎";
}  // namespace

GameOverPanel::GameOverPanel() : ember::RectNode("GameOverPanel") {
    // With the pivot in the corner, children are placed from that corner, which is why the shade
    // below is centred at half the screen size.
    SetPivot({0, 0});
    SetSize(kScreen);
    root = PanelKit::Rect(this, "root", {0, 0}, kScreen);
    root->SetPivot({0, 0});
    // The shade takes pointer hits over the whole screen, so a click beside the plate does not
    // reach the table underneath.
    PanelKit::Img(root, "shade", {kScreen.x / 2, kScreen.y / 2}, kScreen, kShade)->raycastTarget =
        true;
    auto* plate = PanelKit::Plate(root, "plate", kPlatePos, kPlateSize);
    // Glyph labels stay white so the pictures keep their own colours.
    PanelKit::Label(plate, "icon", kSkullPos, kSkullSize, kSkullFont, ember::Color::White(),
                    "🪦");
    contentText = PanelKit::Label(plate, "contentText", kContentPos, kContentSize, kContentFont);
    contentText->bold = true;
    // The icon's place is derived from the count's: 70 to the left of x -60 gives -130, so moving
    // kStonesPos moves both.
    PanelKit::Label(plate, "stoneIcon", {kStonesPos.x - 70, kStonesPos.y}, kGlyphSize, kStonesFont,
                    ember::Color::White(), kStone);
    stoneAmountText =
        PanelKit::Label(plate, "stoneAmountText", kStonesPos, kStonesSize, kStonesFont);
    addStoneBtn = PanelKit::Btn(plate, "addStoneBtn", kAddStonePos, kAddStoneSize, PanelKit::kGreen,
                                "+", kButtonFont, [this] { OnClickAddStoneBtn(); });
    returnBtn = PanelKit::Btn(
        plate, "returnBtn", kReturnPos, kBigButtonSize, PanelKit::kButton, "↩", kButtonFont,
        [this] { OnClickReturnBtn(); }, ember::Color::White());
    // Created with an empty label because the heart, the price and the stone are laid out
    // separately below, at x -90, 0 and 70 within the button.
    recoverAllBtn =
        PanelKit::Btn(plate, "recoverAllBtn", kRecoverPos, kBigButtonSize, PanelKit::kGreen, "",
                      kButtonFont, [this] { OnClickRecoverAllBtn(); });
    // The recover button reads "❤ 20 💎": the heart on its label, the price beside it.
    if (auto* label = dynamic_cast<ember::Text*>(recoverAllBtn->FindChild("Label"))) {
        label->text = "❤️";
        label->color = ember::Color::White();
        label->SetLocalPosition({-90, 0, 0});
        label->SetSize(kGlyphSize);
    }
    costStoneText =
        PanelKit::Label(recoverAllBtn, "costStoneText", kCostPos, kCostSize, kButtonFont);
    PanelKit::Label(recoverAllBtn, "costIcon", {kCostPos.x + 70, 0}, kGlyphSize, kButtonFont,
                    ember::Color::White(), kStone);
    // Show and Hide switch only this inner root; the panel node itself is left as it is.
    root->SetActive(false);
    // The callback captures this, so the token is kept for the destructor to detach it.
    sub_ = EventClass::OnUpdateMagicStone.Add([this] { OnUpdateMagicStone(); });
}

// Without this the static bus would keep calling into a destroyed panel.
GameOverPanel::~GameOverPanel() {
    EventClass::OnUpdateMagicStone.Remove(sub_);
}

// The first argument is ignored: the card count is taken from the live cards, or is 0 when there
// is no CardLifeLogic. The text uses days, while analytics prefers the timer's own spendDays and
// falls back to days.
void GameOverPanel::Show(int /*gotCardAmount*/, int days, std::function<void()> call) {
    const int cards = CardLifeLogic::Ins ? CardLifeLogic::Ins->LiveCardCount() : 0;
    EconomyLinks::Analytics("GameOverCardsAmount", "CardAmount", std::to_string(cards));
    EconomyLinks::Analytics(
        "GameOverGameDay", "GameDay",
        std::to_string(GameTimerMgr::Ins ? GameTimerMgr::Ins->spendDays : days));
    if (GameTimerMgr::Ins)
        GameTimerMgr::Ins->SetOneSpeed();
    // Replaces whatever continuation an earlier Show left, so only the latest caller is resumed.
    recoverAllCall = std::move(call);
    root->SetActive(true);
    // The character '3' in the translated sentence is the placeholder: with days at 12, it is
    // replaced by "12".
    contentText->text = PanelKit::ReplaceDigit(CommonFunc::UIWord(EconomyWords::GameOver), '3',
                                               std::to_string(days));
    // Called directly because the event fires on changes only, and the label may not have been
    // filled yet.
    OnUpdateMagicStone();
    costStoneText->text = std::to_string(GameConst::RecoverAllCostStone);
}

void GameOverPanel::Hide() {
    root->SetActive(false);
}

// With a price of 20, 19 stones are refused and exactly 20 are enough; no save counts as too few.
// A refusal leaves the panel open and the continuation untouched, so the player can get stones and
// press again.
void GameOverPanel::OnClickRecoverAllBtn() {
    auto* save = LocalDataMgr::Ins;
    if (!save || save->GetMagicStoneAmount() < GameConst::RecoverAllCostStone) {
        EconomyLinks::Call(&EconomyLinks::wordTips,
                           CommonFunc::UIWord(EconomyWords::NotEnoughStone));
        EconomyLinks::Call(&EconomyLinks::storeShow);
        return;
    }
    EconomyLinks::Analytics("GameOverRecoverAll", "", "");
    // Spending is adding a negative amount. It comes before the continuation, so the game resumes
    // with the price already paid.
    save->AddMagicStoneAmount(-GameConst::RecoverAllCostStone);
    Hide();
    // Taken first: the continuation may lead to another game over.
    auto call = std::move(recoverAllCall);
    // A moved-from std::function has unspecified contents, so it is emptied explicitly. This must
    // come before the call: if the continuation shows the panel again, clearing afterwards would
    // wipe the new one.
    recoverAllCall = nullptr;
    if (call)
        call();
}

void GameOverPanel::OnClickReturnBtn() {
    // The way out is one closure, so the same steps run with or without an advertisement. The
    // saved game is cleared before the login is entered.
    auto leave = [this] {
        Hide();
        if (LocalDataMgr::Ins)
            LocalDataMgr::Ins->ClearLastGameData();
        if (GameMgr::Ins)
            GameMgr::Ins->ReturnToLogin();
    };
    // When an advertisement link is set, it receives the closure and leaving waits until the link
    // runs it; otherwise the player leaves at once.
    if (EconomyLinks::Ins && EconomyLinks::Ins->interstitialAd)
        EconomyLinks::Ins->interstitialAd(leave);
    else
        leave();
}

void GameOverPanel::OnClickAddStoneBtn() {
    EconomyLinks::Call(&EconomyLinks::storeShow);
}

void GameOverPanel::OnUpdateMagicStone() {
    // Without a save the count reads 0, in line with the recover button, which then refuses.
    const int stones = LocalDataMgr::Ins ? LocalDataMgr::Ins->GetMagicStoneAmount() : 0;
    stoneAmountText->text = std::to_string(stones);
}

}  // namespace emberdeck
