// The start screen: the game's title, a new-game button and a continue button
// that shows only while a game is saved.
#pragma once

#include "engine/ui/Canvas.h"

namespace emberdeck {

class Button;

class LoginPanel : public ember::Canvas {
public:
    LoginPanel();
    ~LoginPanel() override;
    static LoginPanel* Ins;

    Button* newGameBtn = nullptr;
    Button* continueBtn = nullptr;

    void OnClickNewGameBtn();
    void OnClickContinueBtn();
};

}  // namespace emberdeck
