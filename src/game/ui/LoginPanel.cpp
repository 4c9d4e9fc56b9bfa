// The start screen (see LoginPanel.h).
#include "game/ui/LoginPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/table/GameMgr.h"
#include "game/ui/Button.h"

namespace emberdeck {

LoginPanel* LoginPanel::Ins = nullptr;

namespace {

// Layout in reference pixels (1920 x 1080, origin at the centre of the screen).
constexpr ember::Vec2 kButtonSize{420, 130};
constexpr float kNewGameY = 60;
constexpr float kContinueY = -120;

Button* AddButton(ember::Node* parent, const char* name, float y, ember::Color color,
                  const char* glyph) {
    auto* b = parent->AddChild<Button>(name);
    b->SetSize(kButtonSize);
    b->SetLocalPosition({0, y, 0});
    b->color = color;
    b->cornerRadius = 24;
    auto* t = b->AddChild<ember::Text>("Glyph");
    t->SetSize(kButtonSize);
    t->text = glyph;
    t->fontSize = 72;
    t->color = ember::Color::White();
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
    // Words come with the full start screen; until then the buttons carry symbols.
    newGameBtn = AddButton(this, "NewGameBtn", kNewGameY, ember::Color{0.3f, 0.55f, 0.3f, 1}, "+");
    continueBtn =
        AddButton(this, "ContinueBtn", kContinueY, ember::Color{0.3f, 0.4f, 0.65f, 1}, "▶");
    newGameBtn->onClick = [this] { OnClickNewGameBtn(); };
    continueBtn->onClick = [this] { OnClickContinueBtn(); };
}

LoginPanel::~LoginPanel() {
    if (Ins == this)
        Ins = nullptr;
}

void LoginPanel::OnClickNewGameBtn() {
    if (GameMgr::Ins)
        GameMgr::Ins->StartNewGame();
}

void LoginPanel::OnClickContinueBtn() {
    if (GameMgr::Ins)
        GameMgr::Ins->StartLastGame();
}

}  // namespace emberdeck
