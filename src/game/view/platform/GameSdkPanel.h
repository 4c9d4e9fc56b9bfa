// The gate before three shortcuts of the table (bringing the dead back, drawing a
// bought bag again, breaking a chest open): the player watches a rewarded advert
// or pays magic stones, or closes the gate and the shortcut stays undone. The
// game holds still while the gate is open.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ui/Canvas.h"
#include "game/core/Answering.h"
#include "game/rules/economy/ClockHold.h"
#include "game/rules/platform/ADType.h"
#include "game/rules/platform/AdOrStonesGate.h"

namespace ember {
class Image;
class RectNode;
class Text;
}  // namespace ember

namespace emberdeck {

class Button;
class UIWordItem;

class GameSdkPanel : public ember::Canvas, public AdOrStonesGate {
public:
    GameSdkPanel();
    ~GameSdkPanel() override;
    static GameSdkPanel* Ins;

    ember::RectNode* root = nullptr;
    Button* closeBtn = nullptr;
    Button* adBtn = nullptr;
    Button* stoneBtn = nullptr;
    ember::Text* costStoneText = nullptr;
    ember::Text* stoneAmountText = nullptr;
    Button* addStoneBtn = nullptr;
    ember::Image* iconImage = nullptr;
    UIWordItem* titleText = nullptr;
    std::array<std::string, kADTypeCount> iconSprites;
    std::function<void()> successCall;
    ADType adType = ADType::RecoverLife;

    // Opens the gate; call runs once the player watched the advert or paid, never
    // when the gate is closed. Opening it while open replaces call and type.
    void Show(ADType type, std::function<void()> call) override;
    // Closes the gate and drops its shortcut: an advert answer that comes later
    // belongs to an opening that is over and grants nothing.
    void Hide();
    bool IsShowing() const;

    void OnClickCloseBtn();
    void OnClickAdBtn();
    void OnClickStoneBtn();
    void OnClickAddStoneBtn();
    void OnUpdateMagicStone();

private:
    ClockHold clock_;  // held while the gate is open
    // Closes the gate and runs the shortcut of this opening.
    void Grant();
    uint64_t stoneSub_ = 0;
    // Counts the openings, so an advert's answer finds out whether the opening
    // that asked for it is still the one showing.
    uint64_t opening_ = 0;

    // Seats this object as the answer to what the lower layers ask of it.
    Answering<AdOrStonesGate> answeringAdOrStonesGate_{this};
};

}  // namespace emberdeck
