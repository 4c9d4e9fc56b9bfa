// What the drag asks of the panel that tells about the card in the player's
// hand: show the card's record when it is picked up, hide it when it is put
// down. The panel of the view (CardInfoPanel) fills Ins when it is made and
// clears it when it goes; a game built without panels has none.
#pragma once

namespace emberdeck {

struct CardCfg;

class HeldCardInfo {
public:
    static inline HeldCardInfo* Ins = nullptr;

    virtual void Show(const CardCfg& cfg) = 0;
    virtual void Hide() = 0;

protected:
    ~HeldCardInfo() = default;
};

}  // namespace emberdeck
