// What the table's shortcuts ask of the ad-or-stones gate (bringing the dead back,
// breaking a chest open): the player pays for the use with a rewarded advert or
// magic stones, or closes the gate and the shortcut stays undone. The gate panel
// of the view (GameSdkPanel) fills Ins when it is made and clears it when it goes;
// a game built without panels has none, so callers check it.
#pragma once

#include <functional>

#include "game/rules/platform/ADType.h"

namespace emberdeck {

class AdOrStonesGate {
public:
    static inline AdOrStonesGate* Ins = nullptr;

    // Opens the gate for use; granted runs once the player watched the advert or
    // paid, never when the gate is closed.
    virtual void Show(ADType use, std::function<void()> granted) = 0;

protected:
    ~AdOrStonesGate() = default;
};

}  // namespace emberdeck
