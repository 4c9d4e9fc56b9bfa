// The start screen: the title, the new-game and continue buttons, the entries to
// achievements, the card encyclopedia, the store, the leaderboard and the
// tutorial, and the magic-stone balance, which follows every change of the wallet.
// An entry whose part of the game is not built in stays hidden: no button here
// does nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/Canvas.h"
#include "game/kit/UIMirror.h"

namespace ember {
class Image;
class Node;
class Text;
}  // namespace ember

namespace emberdeck {

class Button;
class LanguagePanel;

class LoginPanel : public ember::Canvas {
public:
    LoginPanel();
    ~LoginPanel() override;
    static LoginPanel* Ins;

    Button* newBtn = nullptr;
    Button* lastBtn = nullptr;  // continue; shown by GameMgr while a game is saved
    Button* achieveBtn = nullptr;
    Button* baiKeBtn = nullptr;  // the card encyclopedia
    Button* addLifeBtn = nullptr;
    Button* addStoneBtn = nullptr;
    Button* shopBtn = nullptr;
    Button* paiHangBtn = nullptr;  // the leaderboard
    Button* shareBtn = nullptr;
    Button* tutorialBtn = nullptr;
    Button* settingBtn = nullptr;  // music, sound and the language (Esc too)
    // The same two buttons under the names scripts have always used.
    Button* newGameBtn = nullptr;
    Button* continueBtn = nullptr;

    ember::Node* beiKePanel = nullptr;    // the encyclopedia panel's object
    ember::Node* achievePanel = nullptr;  // the achievements panel's object
    ember::Text* gameLifeText = nullptr;  // a fixed mark; the game writes no number there
    ember::Text* magicStoneText = nullptr;
    ember::Image* bg = nullptr;
    ember::Node* stoneGroup = nullptr;      // the balance in the top left corner
    ember::Node* languageCorner = nullptr;  // where the language box sits (top right)
    LanguagePanel* languagePanel = nullptr;

    void OnClickNewBtn();
    void OnClickLastBtn();
    void OnClickAchieveBtn();
    void OnClickBaiKeBtn();
    void OnClickStoreBtn();  // addLifeBtn, addStoneBtn and shopBtn
    void OnClickPaiHangBtn();
    void OnClickTutorialBtn();
    void OnClickSettingBtn();
    // Esc opens the settings over the start screen and closes them again, unless
    // another panel (the store) lies over it.
    void OnKeyDown(int key);

    // Writes the wallet's balance into magicStoneText.
    void ShowMagicStone();
    // Shows exactly the entries whose parts are there (the continue button is GameMgr's).
    void ShowEntries();

    // Read from the right, the balance and the language box change corners and the
    // entries line up from the right.
    void ApplyDirection();
    // The tutorial button closes up under the new-game button while there is no
    // saved game to continue (GameMgr shows and hides the continue button).
    void Update() override;

private:
    // What a panel opened from here runs when it closes: the start screen shows again.
    std::function<void()> WayBack();
    uint64_t stoneSub_ = 0, reloadSub_ = 0;
    int keyListener_ = 0;
    UIMirror stoneMirror_;
    bool columnWithContinue_ = true;
};

}  // namespace emberdeck
