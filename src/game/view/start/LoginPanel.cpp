// The start screen (see LoginPanel.h).
#include "game/view/start/LoginPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventClass.h"
#include "game/kit/Button.h"
#include "game/kit/CardPicture.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIFixMgr.h"
#include "game/kit/UIWordItem.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/rules/platform/AllSdkManager.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/platform/StorePanel.h"
#include "game/view/progress/AchievePanel.h"
#include "game/view/progress/BaiKePanel.h"
#include "game/view/start/GameMgr.h"
#include "game/view/start/SettingPanel.h"
#include "game/view/start/TutorialDoor.h"

namespace emberdeck {

// Builds the start screen's widgets in code, wires each button to a handler and hands off to other
// parts of the game through their Ins or Instance pointers, which are checked first because a part
// may not exist. The constructor creates the nodes, then subscribes to stone and table-reload
// events, then fills in the balance and layout once by hand. Later events repeat that work through
// ShowMagicStone and ApplyDirection, while Update moves the tutorial button when the continue
// button appears or goes. The destructor takes back the key listener and both subscriptions, whose
// callbacks hold a raw pointer to the panel.
LoginPanel* LoginPanel::Ins = nullptr;

namespace {

namespace Words {
// These are word ids handed to PanelKit::Word, so each must match its entry in the word table. The
// gaps are ids this screen does not use.
constexpr int NewGame = 1;
constexpr int Continue = 2;
constexpr int Achievements = 3;
constexpr int Encyclopedia = 4;
constexpr int Store = 5;
constexpr int Leaderboard = 6;
constexpr int Tutorial = 7;
constexpr int Share = 9;
constexpr int Title = 11;
constexpr int Settings = 21;
}  // namespace Words

// ---- layout, reference pixels from the centre of the screen ----
const ember::Color kBgColor = ember::Color::FromHex("#29211C");
const ember::Color kTitleColor{0.96f, 0.66f, 0.3f, 1};
const ember::Color kInk = ember::Color::FromHex("#2A1C10");
const ember::Color kPlate = ember::Color::FromHex("#F4EBD8F2");
const ember::Color kPlateEdge = ember::Color::FromHex("#5C4021");
const ember::Color kNewColor = ember::Color::FromHex("#4E8C4A");
const ember::Color kContinueColor = ember::Color::FromHex("#4D669E");
const ember::Color kTutorialColor = ember::Color::FromHex("#8C6A3C");
const ember::Color kTileColor = ember::Color::FromHex("#F0D9A8");
const ember::Color kPlusColor = ember::Color::FromHex("#E9A70E");
constexpr float kEdgeWidth = 4;

// The title art: the ember over the game's name.
constexpr ember::Vec2 kEmblemSize{200, 200};
constexpr float kEmblemY = 340;
constexpr ember::Vec2 kTitleSize{1400, 170};
constexpr float kTitleY = 175, kTitleFont = 130;

// The main column: a new game, the saved game, the tutorial.
constexpr ember::Vec2 kMainButton{480, 112};
constexpr float kMainFont = 54;
// Centres, not edges: the new-game button spans -36 to 76 and the continue button -168 to -56,
// which leaves 20 pixels between them.
constexpr float kNewY = 20, kLastY = -112;
constexpr ember::Vec2 kTutorialButton{380, 84};
constexpr float kTutorialFont = 40;
constexpr float kTutorialY = -232;
// Without the continue button, the tutorial button's top edge is at -120 + 42 = -78, which is 42
// pixels below the new-game button.
constexpr float kTutorialAloneY = -120;  // with no continue button above it

// The row of entries at the bottom: a picture with its word under it.
constexpr ember::Vec2 kTile{210, 150};
// The step is measured from centre to centre, so tiles 210 wide stand 30 pixels apart.
constexpr float kTileY = -400, kTileStep = 240;
constexpr float kTileIconFont = 64, kTileIconY = 22;
constexpr ember::Vec2 kTileWordSize{200, 44};
constexpr float kTileWordFont = 28, kTileWordY = -46;

// The balance in the top left corner: stones and the life mark, each with a "+".
constexpr ember::Vec2 kStonePlatePos{-720, 470};
constexpr ember::Vec2 kStonePlateSize{420, 86};
constexpr ember::Vec2 kCounterIcon{60, 60};
constexpr float kCounterIconFont = 40;
constexpr ember::Vec2 kCounterText{110, 56};
constexpr float kCounterFont = 38;
constexpr ember::Vec2 kPlus{54, 54};
constexpr float kPlusFont = 40;
// Offsets from the centre of the plate, which reaches 210 pixels to either side. The constructor
// shifts the stone text by 20 and its plus by 18 more, so they end up at -75 and 0.
constexpr float kStoneIconX = -170, kStoneTextX = -95, kStonePlusX = -18;
constexpr float kLifeIconX = 60, kLifeTextX = 112, kLifePlusX = 170;

// The language box's corner.
constexpr ember::Vec2 kLanguagePos{740, 460};

// The corner radius follows the height: a button 112 high gets about 24.6 pixels. Callers that
// want another shape override it afterwards, as Plus does.
Button* AddButton(ember::Node* parent, const char* name, ember::Vec2 pos, ember::Vec2 size,
                  ember::Color color) {
    auto* b = parent->AddChild<Button>(name);
    b->SetSize(size);
    b->SetLocalPosition({pos.x, pos.y, 0});
    b->color = color;
    b->cornerRadius = size.y * 0.22f;
    b->outlineColor = kPlateEdge;
    b->outlineWidth = kEdgeWidth;
    return b;
}

// A one-line label: it shrinks to fit rather than wrap.
ember::Text* AddLabel(ember::Node* parent, const char* name, ember::Vec2 pos, ember::Vec2 size,
                      float font, ember::Color color, const std::string& text) {
    auto* t = PanelKit::Label(parent, name, pos, size, font, color, text);
    t->wrap = false;
    return t;
}

// Every word made here is a node named "Text", so a caller that needs to tell it apart has to
// rename it.
UIWordItem* AddWord(ember::Node* parent, int wordId, ember::Vec2 pos, ember::Vec2 size, float font,
                    ember::Color color) {
    return PanelKit::Word(parent, "Text", wordId, pos, size, font, color);
}

// The word's box is 24 pixels narrower than the button, which keeps 12 pixels free at each side.
Button* WordButton(ember::Node* parent, const char* name, float y, ember::Vec2 size,
                   ember::Color color, int wordId, float font) {
    auto* b = AddButton(parent, name, {0, y}, size, color);
    auto* t = AddWord(b, wordId, {0, 0}, {size.x - 24, size.y}, font, ember::Color::White());
    t->bold = true;
    return b;
}

// Each tile starts at x = 0, on top of the others. ShowEntries spreads out the visible ones, so a
// new tile must be added to its list as well.
Button* Tile(ember::Node* parent, const char* name, const char* icon, int wordId) {
    auto* b = AddButton(parent, name, {0, kTileY}, kTile, kTileColor);
    AddLabel(b, "Icon", {0, kTileIconY}, {kTile.x, kTile.y - 50}, kTileIconFont,
             ember::Color::White(), icon);
    AddWord(b, wordId, {0, kTileWordY}, kTileWordSize, kTileWordFont, kInk)->bold = true;
    return b;
}

// Half the height as corner radius turns the 54 pixel square into a circle.
Button* Plus(ember::Node* parent, const char* name, float x) {
    auto* b = AddButton(parent, name, {x, 0}, kPlus, kPlusColor);
    b->cornerRadius = kPlus.y / 2;
    b->outlineWidth = 3;
    AddLabel(b, "Label", {0, 2}, kPlus, kPlusFont, ember::Color::White(), "+")->bold = true;
    return b;
}

}  // namespace

LoginPanel::LoginPanel() : ember::Canvas("LoginPanel", ember::CanvasMode::Screen) {
    Ins = this;
    WantsUpdate();
    sortOrder = 10;
    SetSize({kReferenceWidth, kReferenceHeight});
    bg = AddChild<ember::Image>("Bg");
    bg->SetSize({kReferenceWidth, kReferenceHeight});
    bg->color = kBgColor;
    bg->raycastTarget = true;  // nothing under the start screen reacts

    PanelKit::Img(this, "Emblem", {0, kEmblemY}, kEmblemSize, ember::Color::White())->sprite =
        CardPicture::TitlePath();
    auto* title = AddWord(this, Words::Title, {0, kTitleY}, kTitleSize, kTitleFont, kTitleColor);
    // AddWord named the node "Text"; this gives the title a name of its own.
    title->SetName("Title");
    title->bold = true;

    newBtn = WordButton(this, "newBtn", kNewY, kMainButton, kNewColor, Words::NewGame, kMainFont);
    lastBtn = WordButton(this, "lastBtn", kLastY, kMainButton, kContinueColor, Words::Continue,
                         kMainFont);
    tutorialBtn = WordButton(this, "tutorialBtn", kTutorialY, kTutorialButton, kTutorialColor,
                             Words::Tutorial, kTutorialFont);
    // Second names for the same two buttons, not new nodes: a change through either name shows in
    // both.
    newGameBtn = newBtn;
    continueBtn = lastBtn;

    achieveBtn = Tile(this, "achieveBtn", "🏆", Words::Achievements);
    baiKeBtn = Tile(this, "baiKeBtn", "📖", Words::Encyclopedia);
    shopBtn = Tile(this, "shopBtn", "🛒", Words::Store);
    paiHangBtn = Tile(this, "paiHangBtn", "📊", Words::Leaderboard);
    shareBtn = Tile(this, "shareBtn", "📣", Words::Share);
    settingBtn = Tile(this, "settingBtn", "⚙️", Words::Settings);

    auto* plate = AddChild<ember::Image>("stoneGroup");
    plate->SetSize(kStonePlateSize);
    plate->SetLocalPosition({kStonePlatePos.x, kStonePlatePos.y, 0});
    plate->color = kPlate;
    plate->cornerRadius = kStonePlateSize.y / 2;
    plate->outlineColor = kPlateEdge;
    plate->outlineWidth = kEdgeWidth;
    plate->raycastTarget = true;
    stoneGroup = plate;
    AddLabel(plate, "stoneIcon", {kStoneIconX, 0}, kCounterIcon, kCounterIconFont,
             ember::Color::White(), PanelKit::kStone);
    magicStoneText = AddLabel(plate, "magicStoneText", {kStoneTextX + 20, 0}, kCounterText,
                              kCounterFont, kInk, "0");
    magicStoneText->bold = true;
    addStoneBtn = Plus(plate, "addStoneBtn", kStonePlusX + 18);
    AddLabel(plate, "lifeIcon", {kLifeIconX, 0}, kCounterIcon, kCounterIconFont,
             ember::Color::White(), "❤️");
    // The life count is a fixed sign. ShowMagicStone updates only the stone text beside it.
    gameLifeText =
        AddLabel(plate, "gameLifeText", {kLifeTextX, 0}, {60, 56}, kCounterFont, kInk, "∞");
    addLifeBtn = Plus(plate, "addLifeBtn", kLifePlusX);

    languageCorner = AddChild<ember::RectNode>("languageCorner");
    languageCorner->SetLocalPosition({kLanguagePos.x, kLanguagePos.y, 0});

    newBtn->onClick = [this] { OnClickNewBtn(); };
    lastBtn->onClick = [this] { OnClickLastBtn(); };
    achieveBtn->onClick = [this] { OnClickAchieveBtn(); };
    baiKeBtn->onClick = [this] { OnClickBaiKeBtn(); };
    // Both plus buttons and the shop tile open the same store, so they share one handler.
    for (Button* b : {addLifeBtn, addStoneBtn, shopBtn})
        b->onClick = [this] { OnClickStoreBtn(); };
    paiHangBtn->onClick = [this] { OnClickPaiHangBtn(); };
    tutorialBtn->onClick = [this] { OnClickTutorialBtn(); };
    settingBtn->onClick = [this] { OnClickSettingBtn(); };
    // The returned id is kept because the destructor needs it to remove the listener. It is not
    // registered when there is no engine.
    if (auto* engine = ember::Engine::Ins)
        keyListener_ = engine->input.AddKeyListener([this](int key) { OnKeyDown(key); });
    // The share button has nothing to share to on this platform.

    if (auto* fix = UIFixMgr::Ins) {
        // Without a UIFixMgr the nodes stay at the positions given by the constants above.
        fix->AddBigBg(bg);
        fix->AddLeftAnchored(stoneGroup, true);
        fix->AddRightAnchored(languageCorner, true);
    }
    // This has to come after every child of the plate has been added, since the loop collects only
    // the children present at this moment.
    for (ember::Node* n : stoneGroup->Children())
        stoneMirror_.Add(n);
    // The events report only later changes, so the two direct calls below supply the first balance
    // and the first layout.
    stoneSub_ = EventClass::OnUpdateMagicStone.Add([this] { ShowMagicStone(); });
    reloadSub_ = EventClass::OnFinishLoadCfgs.Add([this] { ApplyDirection(); });
    ShowMagicStone();
    ApplyDirection();
}

LoginPanel::~LoginPanel() {
    // A zero id means that no listener was registered. The engine is checked again because it may
    // have gone before the panel.
    if (keyListener_ && ember::Engine::Ins)
        ember::Engine::Ins->input.RemoveKeyListener(keyListener_);
    EventClass::OnUpdateMagicStone.Remove(stoneSub_);
    EventClass::OnFinishLoadCfgs.Remove(reloadSub_);
    // Cleared only if it still points here, so that destroying an older panel does not wipe out
    // the pointer to a newer one.
    if (Ins == this)
        Ins = nullptr;
}

// Until LocalDataMgr exists, the text keeps the "0" it was created with.
void LoginPanel::ShowMagicStone() {
    if (magicStoneText && LocalDataMgr::Ins)
        magicStoneText->text = std::to_string(LocalDataMgr::Ins->GetMagicStoneAmount());
}

// Polls the continue button's own active flag, so whoever shows or hides that button need not tell
// this panel. The last state is remembered and the position is written only when it changes.
void LoginPanel::Update() {
    const bool withContinue = lastBtn->ActiveSelf();
    if (withContinue == columnWithContinue_)
        return;
    columnWithContinue_ = withContinue;
    tutorialBtn->SetLocalPosition({0, withContinue ? kTutorialY : kTutorialAloneY, 0});
}

// The mirror handles only the contents of the stone plate. The row of tiles is turned round
// separately, inside ShowEntries, so both calls are needed when the reading direction changes.
void LoginPanel::ApplyDirection() {
    stoneMirror_.Apply();
    ShowEntries();
}

// The panels' Ins pointers are read afresh on each call, so a panel created or destroyed later
// changes the row only at the next call. Visibility must be settled before the row is gathered,
// because hidden tiles take no place in it.
void LoginPanel::ShowEntries() {
    beiKePanel = BaiKePanel::Ins;
    // Parts of the game that are not built in leave their entries hidden. The
    // leaderboard is the host's (the desktop has its own): with the host switched
    // off the entry would only write a line to the log, so the player is not shown it.
    const bool store = StorePanel::Ins != nullptr;
    const bool hostOn = AllSdkManager::Ins && !AllSdkManager::Ins->IsSkipSDK();
    achievePanel = AchievePanel::Ins;
    achieveBtn->SetActive(AchievePanel::Ins != nullptr);
    baiKeBtn->SetActive(BaiKePanel::Ins != nullptr);
    shopBtn->SetActive(store);
    addStoneBtn->SetActive(store);
    addLifeBtn->SetActive(store);
    paiHangBtn->SetActive(hostOn);
    shareBtn->SetActive(false);
    settingBtn->SetActive(SettingPanel::Ins != nullptr);
    tutorialBtn->SetActive(true);
    // The entries that show sit side by side about the middle.
    std::vector<Button*> row;
    for (Button* b : {achieveBtn, baiKeBtn, shopBtn, paiHangBtn, shareBtn, settingBtn})
        if (b->ActiveSelf())
            row.push_back(b);
    // Reading from the right, the first entry belongs at the right end: with four tiles the
    // achievements tile moves from -360 to 360.
    if (UIMirror::RightToLeft())
        std::reverse(row.begin(), row.end());
    // Centres the row on x = 0: four tiles start at -240 * 3 / 2 = -360 and continue at -120, 120
    // and 360. An empty row places nothing, since the loop does not run.
    const float first = -kTileStep * float(row.size() - 1) / 2;
    for (size_t i = 0; i < row.size(); ++i)
        row[i]->SetLocalPosition({first + kTileStep * float(i), kTileY, 0});
}

void LoginPanel::OnClickNewBtn() {
    if (GameMgr::Ins)
        GameMgr::Ins->StartNewGame();
    // Sent once per install (the facade keeps the flag).
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::FirstNewGame);
}

void LoginPanel::OnClickLastBtn() {
    if (GameMgr::Ins)
        GameMgr::Ins->StartLastGame();
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::ContinueGame);
}

// The check comes before hiding: with no panel to show, nothing would call the way back and the
// start screen would stay hidden.
void LoginPanel::OnClickAchieveBtn() {
    if (!AchievePanel::Ins)
        return;
    SetActive(false);
    AchievePanel::Ins->Show(WayBack());
}

void LoginPanel::OnClickBaiKeBtn() {
    if (!BaiKePanel::Ins)
        return;
    SetActive(false);
    BaiKePanel::Ins->Show(WayBack());
}

// Gives the opened panel a callback that shows this screen again. It holds a Ref rather than a raw
// this, and does nothing if Get returns null when it is called.
std::function<void()> LoginPanel::WayBack() {
    return [self = ember::Ref<LoginPanel>(this)] {
        if (LoginPanel* login = self.Get())
            login->SetActive(true);
    };
}

// Unlike the achievements and the encyclopedia, the store opens with the start screen left active,
// so no way back is passed.
void LoginPanel::OnClickStoreBtn() {
    if (StorePanel::Ins)
        StorePanel::Ins->Show();
}

void LoginPanel::OnClickPaiHangBtn() {
    // The same condition that hides the tile in ShowEntries, tested again because the host's state
    // may have changed since the row was laid out.
    if (!AllSdkManager::Ins || AllSdkManager::Ins->IsSkipSDK()) {
        ember::Log::Info("Test:ShowPaiHang_Android");
        return;
    }
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::OpenPaiHangBang);
    if (AllSdkManager::Ins)
        AllSdkManager::Ins->ShowRankList();
}

// Works as a toggle: a second press, or a second Esc through OnKeyDown, hides settings that are
// showing.
void LoginPanel::OnClickSettingBtn() {
    if (auto* settings = SettingPanel::Ins) {
        if (settings->IsShowing())
            settings->Hide();
        else
            settings->Show(/*onTable=*/false);
    }
}

void LoginPanel::OnKeyDown(int key) {
    // The listener hears keys even while this screen is hidden, for example behind the
    // encyclopedia, so it must check that it is active itself.
    if (key != ember::InputRouter::KeyEscape || !ActiveInHierarchy())
        return;
    // The store lies over a start screen that is still active, so without this check Esc would
    // also open the settings.
    if (StorePanel::Ins && StorePanel::Ins->IsShowing())
        return;
    OnClickSettingBtn();
}

void LoginPanel::OnClickTutorialBtn() {
    if (TutorialDoor::Ins)
        TutorialDoor::Ins->StartFromStartScreen();
}

}  // namespace emberdeck
