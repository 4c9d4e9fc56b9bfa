// The price of the table's shortcuts behind the ad-or-stones gate (bringing the
// dead back, re-rolling a bought bag, breaking a chest open) in magic stones,
// and paying it. Whether the player has enough is asked first, where the player
// is told when not (the store's check).
#pragma once

#include "game/rules/platform/ADType.h"

namespace emberdeck {

class GatePayment {
public:
    static int CostOf(ADType use);
    // Takes the price from the stones, with the analytics event of the use.
    static void PayWithStones(ADType use);
};

}  // namespace emberdeck
