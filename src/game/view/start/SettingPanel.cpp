// The settings panel (see SettingPanel.h).
#include "game/view/start/SettingPanel.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventClass.h"
#include "game/kit/PanelKit.h"
#include "game/kit/UIFixMgr.h"
#include "game/kit/UIListener.h"
#include "game/kit/UIWordItem.h"
#include "game/kit/ViewSettings.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/start/GameMgr.h"
#include "game/view/start/LanguagePanel.h"
#include "game/view/start/TutorialDoor.h"

namespace emberdeck {

SettingPanel* SettingPanel::Ins = nullptr;

namespace {

namespace Words {
constexpr int Language = 14;
constexpr int Settings = 21;
constexpr int Music = 22;
constexpr int Sound = 23;
constexpr int On = 24;
constexpr int Off = 25;
constexpr int BackToStart = 26;
constexpr int Keys = 360;
constexpr int TextSize = 361;
constexpr int LessMotion = 362;
constexpr int Credits = 157;
}  // namespace Words

// Layout in reference pixels from the centre of the screen.
constexpr ember::Vec2 kPlate{780, 840};
// Raised a little, so the start screen's row of tiles (its settings tile too)
// stays clear below it.
constexpr float kPlateY = 100;
constexpr float kTitleY = 370, kMusicY = 275, kSoundY = 182, kLanguageY = 89, kSizeY = -4,
                kMotionY = -97, kReturnY = -200;
// The keys that play the game without a mouse, under the way back.
constexpr float kKeysY = -322;
constexpr ember::Vec2 kKeys{700, 130};
// The credit of the card art, along the plate's foot.
constexpr float kCreditsY = -403;
constexpr ember::Vec2 kCredits{720, 26};
constexpr float kCreditsFont = 17;
constexpr float kKeysFont = 25;
constexpr float kLabelX = -170, kControlX = 190;
constexpr ember::Vec2 kLabel{340, 80};
constexpr ember::Vec2 kSwitch{220, 84};
constexpr ember::Vec2 kReturn{560, 92};
constexpr float kTitleFont = 52, kFont = 40;

// The panels' parchment, opaque here.
constexpr ember::Color kPlateColor{0.97f, 0.93f, 0.84f, 1};
constexpr ember::Color kOffColor{0.62f, 0.58f, 0.52f, 1};

ember::Image* Box(ember::Node* parent, const char* name, ember::Vec2 pos, ember::Vec2 size,
                  ember::Color color) {
    auto* img = parent->AddChild<ember::Image>(name);
    img->SetLocalPosition({pos.x, pos.y, 0});
    img->SetSize(size);
    img->color = color;
    img->cornerRadius = size.y * 0.3f;
    img->outlineColor = PanelKit::kPlateEdge;
    img->outlineWidth = 3;
    return img;
}

// A switch: a button with its "on" and "off" pictures, one of them shown.
ember::Image* Switch(ember::Node* parent, const char* name, float y, ember::Node*& on,
                     ember::Node*& off, std::function<void()> click) {
    auto* btn = Box(parent, name, {kControlX, y}, kSwitch, kOffColor);
    btn->color = ember::Color::Clear();
    btn->outlineWidth = 0;
    auto* onPic = Box(btn, "On", {0, 0}, kSwitch, PanelKit::kGreen);
    onPic->raycastTarget = false;
    PanelKit::Word(onPic, "Text", Words::On, {0, 0}, kSwitch, kFont)->color = ember::Color::White();
    auto* offPic = Box(btn, "Off", {0, 0}, kSwitch, kOffColor);
    offPic->raycastTarget = false;
    PanelKit::Word(offPic, "Text", Words::Off, {0, 0}, kSwitch, kFont)->color =
        ember::Color::White();
    on = onPic;
    off = offPic;
    UIListener::Get(btn)->onClickNoAni = [click = std::move(click)](ember::Node*) { click(); };
    return btn;
}

bool Covers(ember::Node* n, ember::Vec2 ref) {
    if (!n || !n->ActiveInHierarchy())
        return false;
    if (auto* g = dynamic_cast<ember::Graphic*>(n);
        g && g->raycastTarget && g->ContainsWorldPoint(ref))
        return true;
    for (ember::Node* c : n->Children())
        if (Covers(c, ref))
            return true;
    return false;
}

}  // namespace

SettingPanel::SettingPanel() : ember::Canvas("SettingPanel", ember::CanvasMode::Screen) {
    Ins = this;
    WantsUpdate();
    sortOrder = 30;  // over the HUD and the table's panels
    // The shade dims the game behind; it takes no tap, so a tap on it closes the panel.
    auto* shade = AddChild<ember::Image>("Shade");
    shade->SetSize({kReferenceWidth, kReferenceHeight});
    shade->color = PanelKit::kShade;
    shade->raycastTarget = false;
    if (auto* fix = UIFixMgr::Ins)
        fix->AddBigBg(shade);
    root = Box(this, "root", {0, kPlateY}, kPlate, kPlateColor);
    root->cornerRadius = 28;
    root->outlineWidth = 6;
    PanelKit::Word(root, "Title", Words::Settings, {0, kTitleY}, {kPlate.x - 80, 90}, kTitleFont)
        ->bold = true;

    PanelKit::Word(root, "MusicLabel", Words::Music, {kLabelX, kMusicY}, kLabel, kFont);
    musicBtn = Switch(root, "musicBtn", kMusicY, musicOn, musicOff, [this] { OnClickMusicBtn(); });
    PanelKit::Word(root, "SoundLabel", Words::Sound, {kLabelX, kSoundY}, kLabel, kFont);
    audioBtn = Switch(root, "audioBtn", kSoundY, audioOn, audioOff, [this] { OnClickAudioBtn(); });

    PanelKit::Word(root, "SizeLabel", Words::TextSize, {kLabelX, kSizeY}, kLabel, kFont);
    sizeBtn = Box(root, "sizeBtn", {kControlX, kSizeY}, kSwitch, PanelKit::kButton);
    sizeText = PanelKit::Label(sizeBtn, "Text", {0, 0}, kSwitch, kFont, PanelKit::kInk, "");
    sizeText->wrap = false;
    UIListener::Get(sizeBtn)->onClickNoAni = [this](ember::Node*) { OnClickSizeBtn(); };
    PanelKit::Word(root, "MotionLabel", Words::LessMotion, {kLabelX, kMotionY}, kLabel, kFont);
    motionBtn =
        Switch(root, "motionBtn", kMotionY, motionOn, motionOff, [this] { OnClickMotionBtn(); });

    returnBtn = Box(root, "returnBtn", {0, kReturnY}, kReturn, PanelKit::kButton);
    PanelKit::Word(returnBtn, "Text", Words::BackToStart, {0, 0}, kReturn, kFont);
    UIListener::Get(returnBtn)->onClickNoAni = [this](ember::Node*) { OnClickReturnBtn(); };
    keysText = PanelKit::Word(root, "KeysText", Words::Keys, {0, kKeysY}, kKeys, kKeysFont);
    keysText->wrap = true;
    keysText->shrinkToFit = true;
    auto* credits =
        PanelKit::Word(root, "CreditsText", Words::Credits, {0, kCreditsY}, kCredits, kCreditsFont);
    credits->wrap = false;
    credits->color = kOffColor;

    // Last: its list opens over the return button.
    PanelKit::Word(root, "LanguageLabel", Words::Language, {kLabelX, kLanguageY}, kLabel, kFont);
    languagePanel = root->AddChild<LanguagePanel>(-kControlX);
    languagePanel->SetLocalPosition({kControlX, kLanguageY, 0});
    for (const char* row : {"MusicLabel", "musicBtn", "SoundLabel", "audioBtn", "LanguageLabel",
                            "SizeLabel", "sizeBtn", "MotionLabel", "motionBtn"})
        rowsMirror_.Add(root->FindChild(row));
    rowsMirror_.Add(languagePanel);
    rowsMirror_.Apply();
    reloadSub_ = EventClass::OnFinishLoadCfgs.Add([this] { rowsMirror_.Apply(); });
    SetActive(false);
}

SettingPanel::~SettingPanel() {
    EventClass::OnFinishLoadCfgs.Remove(reloadSub_);
    if (Ins == this)
        Ins = nullptr;
}

void SettingPanel::Show(bool onTable) {
    // The meal, the new-year notice and game over settle by themselves in a few
    // seconds; leaving in the middle of them would save a half-settled year.
    if (GameUIMgr::Ins && GameUIMgr::Ins->IsYearEndSettling())
        return;
    SetActive(true);
    returnBtn->SetActive(onTable);
    ShowSwitches();
    languagePanel->downRoot->SetActive(false);
    // The press that opened the panel is not a tap outside it.
    if (ember::Engine::Ins)
        seenPresses_ = ember::Engine::Ins->input.Presses();
    if (GameUIMgr::Ins)
        GameUIMgr::Ins->ShowSettingBtnState(true);
}

void SettingPanel::Hide() {
    SetActive(false);
    if (GameUIMgr::Ins)
        GameUIMgr::Ins->ShowSettingBtnState(false);
}

void SettingPanel::HideIfShowing() {
    if (IsShowing())
        Hide();
}

void SettingPanel::Toggle() {
    if (IsShowing())
        Hide();
    else
        Show();
}

void SettingPanel::ShowSwitches() {
    auto* data = LocalDataMgr::Ins;
    const bool music = !data || data->GetMusicOn();
    const bool sound = !data || data->GetAudioOn();
    musicOn->SetActive(music);
    musicOff->SetActive(!music);
    audioOn->SetActive(sound);
    audioOff->SetActive(!sound);
    sizeText->text = std::to_string(ViewSettings::TextPercent()) + " %";
    motionOn->SetActive(ViewSettings::LessMotion());
    motionOff->SetActive(!ViewSettings::LessMotion());
}

void SettingPanel::OnClickMusicBtn() {
    auto* data = LocalDataMgr::Ins;
    if (!data)
        return;
    const bool on = !data->GetMusicOn();
    data->SetMusic(on);
    ShowSwitches();
    EventClass::OnBgMusicVolumeChanged.Invoke(on ? 1.0f : 0.0f);
}

void SettingPanel::OnClickAudioBtn() {
    auto* data = LocalDataMgr::Ins;
    if (!data)
        return;
    const bool on = !data->GetAudioOn();
    data->SetAudio(on);
    ShowSwitches();
    EventClass::OnAudioVolumeChanged.Invoke(on ? 1.0f : 0.0f);
}

void SettingPanel::OnClickSizeBtn() {
    auto* engine = ember::Engine::Ins;
    if (!engine)
        return;
    ViewSettings::SetTextPercent(engine->Store(),
                                 ViewSettings::NextPercent(ViewSettings::TextPercent()));
    ViewSettings::Apply(engine->world.Root());
    ShowSwitches();
}

void SettingPanel::OnClickMotionBtn() {
    auto* engine = ember::Engine::Ins;
    if (!engine)
        return;
    ViewSettings::SetLessMotion(engine->Store(), !ViewSettings::LessMotion());
    ShowSwitches();
}

void SettingPanel::OnClickReturnBtn() {
    // A lost game is not kept (as the game-over panel's own return does); any
    // other game is saved to be continued.
    const bool lost = GameUIMgr::Ins && GameUIMgr::Ins->IsGameOverShown();
    if (LocalDataMgr::Ins) {
        if (lost)
            LocalDataMgr::Ins->ClearLastGameData();
        else
            LocalDataMgr::Ins->SaveGameData();
    }
    Hide();
    // Leaving a paused table takes its pause adverts away with it.
    if (auto* sdk = ADSdkManager::Instance) {
        sdk->HideRightNativeAD();
        sdk->HideBannerAD();
    }
    // A replayed tutorial is left through its own way out (and the save kept
    // nothing of it above).
    if (TutorialDoor::Ins && TutorialDoor::Ins->LeaveForStartScreen())
        return;
    if (GameMgr::Ins)
        GameMgr::Ins->ReturnToLogin();
}

void SettingPanel::Update() {
    auto* engine = ember::Engine::Ins;
    if (!engine)
        return;
    // Counted presses: a tap pressed and released within one frame is seen too,
    // where the press went down.
    const uint64_t presses = engine->input.Presses();
    if (presses == seenPresses_)
        return;
    seenPresses_ = presses;
    const ember::Vec2 ref = engine->camera.ScreenToReference(engine->input.LastPressScreen());
    if (Covers(root, ref) || Covers(openButton.Get(), ref) || Covers(startButton.Get(), ref))
        return;
    Hide();
}

}  // namespace emberdeck
