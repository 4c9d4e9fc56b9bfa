// The break offered at the start of every year from the second on: watch a
// rewarded advert and a card is left on the table (better ones as the years go
// by). Refusing is free, but every second refusal shows an interstitial unless
// the player bought the removal of ads; the count of refusals outlives the app.
#pragma once

#include "engine/ui/Canvas.h"
#include "game/rules/economy/ClockHold.h"

namespace ember {
class Image;
class RectNode;
}  // namespace ember

namespace emberdeck {

class TimeToRestPanel : public ember::Canvas {
public:
    TimeToRestPanel();
    ~TimeToRestPanel() override;
    static TimeToRestPanel* Ins;

    // "RefuseRest": refusals since the last interstitial.
    static constexpr const char* RefuseRest = "RefuseRest";

    ember::RectNode* root = nullptr;
    ember::Image* confirmBtn = nullptr;
    ember::Image* closeBtn = nullptr;

    void Show();
    void Hide();
    bool IsShowing() const;
    void OnClickConfirm();
    void Refuse();

private:
    ClockHold clock_;  // held while the offer is open
    // Counts the openings, so an advert's answer finds out whether the offer that
    // asked for it is still the one showing.
    int opening_ = 0;
};

}  // namespace emberdeck
