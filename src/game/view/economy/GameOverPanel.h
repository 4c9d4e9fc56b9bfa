// The end of a game when no person is left: return to the start screen (the
// saved game is cleared) or revive every dead person for magic stones.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/RectNode.h"

namespace ember {
class Text;
}

namespace emberdeck {

class Button;

class GameOverPanel : public ember::RectNode {
public:
    GameOverPanel();
    ~GameOverPanel() override;
    ember::RectNode* root = nullptr;
    ember::Text* contentText = nullptr;
    Button* returnBtn = nullptr;
    Button* recoverAllBtn = nullptr;
    ember::Text* costStoneText = nullptr;
    ember::Text* stoneAmountText = nullptr;
    Button* addStoneBtn = nullptr;
    std::function<void()> recoverAllCall;

    // gotCardAmount is not shown.
    void Show(int gotCardAmount, int days, std::function<void()> call);
    void Hide();
    // Words it while shown again in the language just loaded.
    void Relabel();
    void OnClickReturnBtn();
    void OnClickRecoverAllBtn();
    void OnClickAddStoneBtn();
    void OnUpdateMagicStone();

private:
    int shownDays_ = 1;
    uint64_t sub_ = 0;
};

}  // namespace emberdeck
