// The start screen (see LoginPanel.h).
#include "game/ui/LoginPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/table/GameMgr.h"
#include "game/ui/Button.h"
#include "game/ui/UIWordItem.h"

namespace emberdeck {

// Builds the start screen in the constructor: a background, a title and two buttons, sized in
// reference pixels. The labels are given word ids, not text. A click runs the button's onClick,
// which calls the panel's handler, and that asks GameMgr to start a new game or the last one. The
// panel keeps no game state itself.
LoginPanel* LoginPanel::Ins = nullptr;

namespace {

namespace Words {
constexpr int NewGame = 1;
constexpr int Continue = 2;
constexpr int Title = 11;
}  // namespace Words

// Layout in reference pixels (1920 x 1080, origin at the centre of the screen).
constexpr ember::Vec2 kButtonSize{420, 130};
constexpr float kNewGameY = 0;
// The button positions are 180 apart and each button is 130 high, which leaves a gap of 50.
constexpr float kContinueY = -180;
constexpr ember::Vec2 kTitleSize{1400, 220};
constexpr float kTitleY = 260;
constexpr float kTitleFont = 150, kButtonFont = 56;
constexpr ember::Color kTitleColor{0.96f, 0.66f, 0.3f, 1};

Button* AddButton(ember::Node* parent, const char* name, float y, ember::Color color, int wordId) {
    auto* b = parent->AddChild<Button>(name);
    b->SetSize(kButtonSize);
    b->SetLocalPosition({0, y, 0});
    b->color = color;
    b->cornerRadius = 24;
    auto* t = b->AddChild<UIWordItem>(wordId, "Text");
    // Label and button share one size, so a change of kButtonSize reaches both.
    t->SetSize(kButtonSize);
    t->fontSize = kButtonFont;
    t->color = ember::Color::White();
    t->wrap = false;
    return b;
}

}  // namespace

LoginPanel::LoginPanel() : ember::Canvas("LoginPanel", ember::CanvasMode::Screen) {
    Ins = this;
    sortOrder = 10;
    SetSize({kReferenceWidth, kReferenceHeight});
    auto* bg = AddChild<ember::Image>("Bg");
    bg->SetSize({kReferenceWidth, kReferenceHeight});
    bg->color = ember::Color{0.16f, 0.13f, 0.11f, 1};
    auto* title = AddChild<UIWordItem>(Words::Title, "Title");
    title->SetSize(kTitleSize);
    title->SetLocalPosition({0, kTitleY, 0});
    title->fontSize = kTitleFont;
    title->bold = true;
    title->color = kTitleColor;
    title->wrap = false;
    newGameBtn = AddButton(this, "NewGameBtn", kNewGameY, ember::Color{0.3f, 0.55f, 0.3f, 1},
                           Words::NewGame);
    continueBtn = AddButton(this, "ContinueBtn", kContinueY, ember::Color{0.3f, 0.4f, 0.65f, 1},
                            Words::Continue);
    // The lambdas hold a bare this, so they must not run after the panel is gone.
    newGameBtn->onClick = [this] { OnClickNewGameBtn(); };
    continueBtn->onClick = [this] { OnClickContinueBtn(); };
}

LoginPanel::~LoginPanel() {
    if (Ins == this)
        Ins = nullptr;
}

void LoginPanel::OnClickNewGameBtn() {
    // Without a game manager the click does nothing.
    if (GameMgr::Ins)
        GameMgr::Ins->StartNewGame();
}

void LoginPanel::OnClickContinueBtn() {
    if (GameMgr::Ins)
        GameMgr::Ins->StartLastGame();
}

}  // namespace emberdeck
