// The notice that ends the game when the device stays without internet for more
// than ten seconds: once up it stays, and its button quits the game.
#pragma once

#include <functional>

#include "engine/ui/Canvas.h"

namespace ember {
class Image;
class RectNode;
}  // namespace ember

namespace emberdeck {

class NetworkTipsPanel : public ember::Canvas {
public:
    NetworkTipsPanel();
    ~NetworkTipsPanel() override;
    static NetworkTipsPanel* Ins;

    static constexpr float kMaxNoNetworkSeconds = 10;

    ember::RectNode* root = nullptr;
    ember::Image* okBtn = nullptr;
    bool isShowBox = false;
    float noNetWorkTime = 0;
    // Ends the game after this frame; filled by the Game that makes the panel.
    std::function<void()> quitGame;

    void Update() override;
    void OnClickOkBtn();
};

}  // namespace emberdeck
