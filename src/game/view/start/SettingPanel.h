// The settings: music and sound switches, the language, the size of text and
// buttons, less motion, the keys that play without a mouse, and the way back to the
// start screen. The HUD's settings button (or Esc) opens and closes it, on the
// table and on the start screen alike; a tap anywhere outside it closes it.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/core/Answering.h"
#include "game/kit/UIMirror.h"
#include "game/view/economy/SettingsScreen.h"

namespace ember {
class Image;
class Text;
}  // namespace ember

namespace emberdeck {

class LanguagePanel;

class SettingPanel : public ember::Canvas, public SettingsScreen {
public:
    SettingPanel();
    ~SettingPanel() override;
    static SettingPanel* Ins;

    ember::Image* root = nullptr;  // the plate; everything of the panel lies under it
    ember::Image* returnBtn = nullptr;
    ember::Image* musicBtn = nullptr;
    ember::Image* audioBtn = nullptr;
    ember::Node* musicOn = nullptr;
    ember::Node* musicOff = nullptr;
    ember::Node* audioOn = nullptr;
    ember::Node* audioOff = nullptr;
    LanguagePanel* languagePanel = nullptr;
    ember::Image* sizeBtn = nullptr;  // the size of text and buttons: 100, 125, 150 %, in turn
    ember::Text* sizeText = nullptr;
    ember::Image* motionBtn = nullptr;  // less motion, on or off
    ember::Node* motionOn = nullptr;
    ember::Node* motionOff = nullptr;
    ember::Text* keysText = nullptr;  // the keys and controller buttons that play the game
    // The buttons that open the panel: a press on it is left to that button.
    ember::Ref<ember::Node> openButton;
    ember::Ref<ember::Node> startButton;  // the start screen's own

    // Opened over the start screen there is no game to leave: the way back hides.
    // Over the table the panel asks the HUD, whose button opens it: it does not
    // open while the year's end settles by itself, the way back does not keep a
    // lost game, and the button shows the panel open or closed.
    void Show(bool onTable = true);
    void Hide();
    void Toggle() override;
    void HideIfShowing() override;
    bool IsShowing() const { return ActiveSelf(); }

    void OnClickMusicBtn();
    void OnClickAudioBtn();
    void OnClickReturnBtn();
    void OnClickSizeBtn();
    void OnClickMotionBtn();

    void Update() override;

private:
    void ShowSwitches();
    uint64_t seenPresses_ = 0;
    UIMirror rowsMirror_;
    uint64_t reloadSub_ = 0;  // read from the right, the labels go right of their switches

    Answering<SettingsScreen> answeringSettingsScreen_{this};
};

}  // namespace emberdeck
