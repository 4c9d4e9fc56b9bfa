// One card bag of the top row, a table object: the gold box dropped on it buys
// its bag (GoldBoxLogic), and its bag drops out of it (CardFactoryLogic). It
// shows the bag's name and price while it is unlocked, a lock while too few
// tasks are finished; the HUD lays the row out.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/RectNode.h"
#include "game/kit/PulseAnimator.h"

namespace ember {
class Image;
class Text;
}  // namespace ember

namespace emberdeck {

struct CardBagCfg;

class CardBagItem : public ember::RectNode {
public:
    CardBagItem();
    ~CardBagItem() override;

    PulseAnimator scaleAni;             // the highlight under the dragged gold box
    ember::Image* iconImage = nullptr;  // the bag's picture
    ember::Text* nameText = nullptr;
    ember::Text* goldText = nullptr;
    ember::Node* openObj = nullptr;
    ember::Node* lockObj = nullptr;
    std::shared_ptr<const CardBagCfg> cardBagCfg;
    int cardBagId = 0;
    bool isOpened = false;

    // In the tutorial's game every bag stays shut (its script opens one by hand).
    void InitShow(std::shared_ptr<const CardBagCfg> cfg, bool tutorial);
    void OnTaskFinished(int taskId);
    // The tutorial opens its bag by hand.
    void ShowTutorialTestOpen();

    // Finished tasks of the running game.
    static int FinishedTaskAmount();

    // The name, price and lock as they stand (again after a language change).
    void ShowLook();

private:
    uint64_t sub_ = 0;
};

}  // namespace emberdeck
