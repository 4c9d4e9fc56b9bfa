// The settings panel during a game: the two switches, a tap outside, Esc, the
// way back to the start screen, and how it looks in Arabic and in Japanese.
#include <gtest/gtest.h>

#include <filesystem>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "game/kit/Button.h"
#include "game/save/LocalDataMgr.h"
#include "game/view/economy/GameUIMgr.h"
#include "game/view/platform/GameSdkPanel.h"
#include "game/view/platform/RewardAdScreen.h"
#include "game/view/start/GameMgr.h"
#include "game/view/start/LanguagePanel.h"
#include "game/view/start/LoginPanel.h"
#include "game/view/start/SettingPanel.h"

namespace emberdeck::test {
namespace {

class SettingPanelTest : public UiGame {
protected:
    void StartGame(const std::string& language = "English") {
        Start(language);
        GameMgr::Ins->StartNewGame();
        Run(0.5f);
        panel = SettingPanel::Ins;
        ASSERT_NE(panel, nullptr);
    }
    void OpenWithTheHudButton() {
        Tap(ReferenceOf(GameUIMgr::Ins->settingBtnTrans));
        ASSERT_TRUE(panel->IsShowing());
    }
    bool Lit() const { return GameUIMgr::Ins->settingBtnTrans->FindChild("Light")->ActiveSelf(); }
    SettingPanel* panel = nullptr;
};

TEST_F(SettingPanelTest, MusicAndSoundSwitchesFlipTheStoredKeysAndTheVolumes) {
    StartGame();
    OpenWithTheHudButton();
    EXPECT_TRUE(panel->musicOn->ActiveSelf());
    EXPECT_FALSE(panel->musicOff->ActiveSelf());
    audio->played.clear();

    Tap(ReferenceOf(panel->musicBtn));
    EXPECT_FALSE(LocalDataMgr::Ins->GetMusicOn());
    EXPECT_EQ(engine->Store().GetInt("P1_MusicOn", -1), 0);
    EXPECT_EQ(audio->musicVolume, 0);
    EXPECT_TRUE(panel->musicOff->ActiveSelf());
    EXPECT_FALSE(panel->musicOn->ActiveSelf());
    Tap(ReferenceOf(panel->musicBtn));
    EXPECT_EQ(audio->musicVolume, 1) << "back at full volume, nothing in between";
    // The same music went on playing: no new tune was started.
    EXPECT_EQ(std::count(audio->played.begin(), audio->played.end(), "music:GameBg"), 0);
    EXPECT_EQ(std::count(audio->played.begin(), audio->played.end(), "NormalBtn"), 2);

    Tap(ReferenceOf(panel->audioBtn));
    EXPECT_EQ(engine->Store().GetInt("P1_AudioOn", -1), 0);
    EXPECT_EQ(audio->effectVolume, 0);
    EXPECT_TRUE(panel->audioOff->ActiveSelf());
    EXPECT_TRUE(panel->IsShowing());

    // Shown again, the pictures follow what is stored.
    panel->Hide();
    LocalDataMgr::Ins->SetAudio(true);
    panel->Show();
    EXPECT_TRUE(panel->audioOn->ActiveSelf());
}

TEST_F(SettingPanelTest, ATapOutsideClosesItAndTheHudButtonToggles) {
    StartGame();
    OpenWithTheHudButton();
    EXPECT_TRUE(Lit());
    Tap(ReferenceOf(panel->root));  // on the plate, between its controls
    EXPECT_TRUE(panel->IsShowing());
    Tap({200, 540});
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_FALSE(Lit());

    OpenWithTheHudButton();
    Tap(ReferenceOf(GameUIMgr::Ins->settingBtnTrans));
    EXPECT_FALSE(panel->IsShowing()) << "the settings button closes what it opened";

    // A quick tap, pressed and released within one frame, is a tap outside too.
    OpenWithTheHudButton();
    const ember::Vec2 outside = engine->camera.ReferenceToScreen({200, 540});
    engine->input.PointerDown(outside);
    engine->input.PointerUp(outside);
    Frames(1);
    EXPECT_FALSE(panel->IsShowing());
}

TEST_F(SettingPanelTest, EscOpensAndClosesIt) {
    StartGame();
    engine->input.KeyDown(ember::InputRouter::KeyEscape);
    Frames(1);
    EXPECT_TRUE(panel->IsShowing());
    engine->input.KeyDown(ember::InputRouter::KeyEscape);
    Frames(1);
    EXPECT_FALSE(panel->IsShowing());

    // Not under the ad-or-stones gate nor under the advert screen: the settings
    // would open beneath them, out of reach.
    GameSdkPanel::Ins->Show(ADType::RecoverLife, [] {});
    engine->input.KeyDown(ember::InputRouter::KeyEscape);
    Frames(1);
    EXPECT_FALSE(panel->IsShowing());
    GameSdkPanel::Ins->Hide();
    RewardAdScreen::Ins->Show([](bool) {});
    engine->input.KeyDown(ember::InputRouter::KeyEscape);
    Frames(1);
    EXPECT_FALSE(panel->IsShowing());
    RewardAdScreen::Ins->Leave();
    engine->input.KeyDown(ember::InputRouter::KeyEscape);
    Frames(1);
    EXPECT_TRUE(panel->IsShowing());
}

// The start screen reaches the same settings by its own button and by Esc; there
// is no game to leave, so the way back is not offered there.
TEST_F(SettingPanelTest, TheStartScreenOpensThemByItsButtonAndByEsc) {
    Start();
    panel = SettingPanel::Ins;
    LoginPanel* login = LoginPanel::Ins;
    ASSERT_TRUE(login->settingBtn->ActiveInHierarchy());
    Tap(ReferenceOf(login->settingBtn));
    ASSERT_TRUE(panel->IsShowing());
    EXPECT_FALSE(panel->returnBtn->ActiveSelf());
    EXPECT_TRUE(panel->musicBtn->ActiveInHierarchy());
    Tap(ReferenceOf(panel->musicBtn));
    EXPECT_FALSE(LocalDataMgr::Ins->GetMusicOn());
    Tap(ReferenceOf(login->settingBtn));
    EXPECT_FALSE(panel->IsShowing()) << "its button closes what it opened";

    engine->input.KeyDown(ember::InputRouter::KeyEscape);
    Frames(1);
    EXPECT_TRUE(panel->IsShowing());
    engine->input.KeyDown(ember::InputRouter::KeyEscape);
    Frames(1);
    EXPECT_FALSE(panel->IsShowing());

    // On the table afterwards the way back is there again.
    GameMgr::Ins->StartNewGame();
    Run(0.5f);
    OpenWithTheHudButton();
    EXPECT_TRUE(panel->returnBtn->ActiveInHierarchy());
}

TEST_F(SettingPanelTest, ReturnSavesAndGoesBackToTheStartScreen) {
    StartGame();
    OpenWithTheHudButton();
    Tap(ReferenceOf(panel->returnBtn));
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_TRUE(GameMgr::Ins->loginPanel->ActiveSelf());
    EXPECT_FALSE(game->stackSceneRoot->ActiveSelf());
    EXPECT_TRUE(LocalDataMgr::Ins->IsSavedGameDays()) << "the game was saved and can be continued";
    EXPECT_EQ(audio->played.back(), "music:LoginBg");
}

// Pictures for a person to look at: the start screen's language list, and the
// settings panel with its language list open, both in Arabic and in Japanese.
TEST_F(SettingPanelTest, ScreenshotsInArabicAndJapanese) {
    for (const char* lan : {"Arabic", "Japanese"}) {
        Start(lan);
        LanguagePanel* startList = LoginPanel::Ins->languagePanel;
        ASSERT_NE(startList, nullptr);
        startList->ToggleList();
        Frames(1);
        const std::string start = Shot(std::string("start_") + lan);
        if (start.empty())
            GTEST_SKIP() << "no headless renderer";
        EXPECT_GT(std::filesystem::file_size(start), 10000u) << start;

        GameMgr::Ins->StartNewGame();
        Run(0.5f);
        SettingPanel::Ins->Show();
        SettingPanel::Ins->languagePanel->ToggleList();
        Frames(1);
        const std::string settings = Shot(std::string("settings_") + lan);
        EXPECT_GT(std::filesystem::file_size(settings), 10000u) << settings;
        game.reset();
        engine.reset();
    }
}

}  // namespace
}  // namespace emberdeck::test
