// The refresh button offered where a bought bag lay after it threw its last card
// (only for bags without monsters): for an ad or magic stones the cards just
// thrown vanish and the bag is drawn again. Any other press hides it. It is the
// bags' RefreshOffer. It comes up where the player was tapping the bag, so for a
// moment it takes no tap: the next tap meant for the bag re-rolls nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/core/Answering.h"
#include "game/rules/economy/RefreshOffer.h"

namespace emberdeck {

class Button;
class Card;
class CardBagItem;

class RefreshCardsPanel : public ember::Canvas, public RefreshOffer {
public:
    RefreshCardsPanel();
    Button* btnTrans = nullptr;
    int cardBagId = 0;
    std::vector<ember::Ref<Card>> cardsList;
    // Filled by the HUD that makes the panel: the top row's button of a bag, which
    // draws the bag again, or none.
    std::function<CardBagItem*(int cardBagId)> bagButton;

    void Show(ember::Vec3 pos, int bagId, const std::vector<Card*>& cards) override;
    void Hide() override;
    bool IsShowing() const;
    void OnClickBtn();
    // The gate granted the refresh: the thrown cards go and the bag comes again.
    void DoRefresh();

    void Update() override;

    // Real seconds after it comes up before a tap on it counts.
    static constexpr double kArmSeconds = 0.8;

private:
    bool Armed() const;
    uint64_t seenPresses_ = 0;
    bool pressOnButton_ = false;
    double shownAt_ = 0;  // real time
    friend class RefreshButton;

    // Seats this object as the answer to what the lower layers ask of it.
    Answering<RefreshOffer> answeringRefreshOffer_{this};
};

}  // namespace emberdeck
