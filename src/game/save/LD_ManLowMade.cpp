// Gathering counters (see LD_ManLowMade.h).
#include "game/save/LD_ManLowMade.h"

#include <vector>

#include "game/save/LocalKeys.h"
#include "game/save/SaveStore.h"

namespace emberdeck {

// Counts finished gatherings per pile card, one key for each pile id, and removes those counters
// for a new game.
int LD_ManLowMade::CountLowPickTimes(int lowCardId) {
    SaveStore& m = *SaveStore::Ins;
    return m.AddIntThisFrame(m.GetKey(SaveStore::PerId(LocalKeys::ManLowMadeTimes, lowCardId)), 1);
}

void LD_ManLowMade::Clear() {
    SaveStore& m = *SaveStore::Ins;
    // The pile ids come only from this link; while it is unset there is no list to walk and the
    // counters stay.
    if (!m.links.gatheredPileIds)
        return;
    for (int id : m.links.gatheredPileIds())
        m.RemoveKey(m.GetKey(SaveStore::PerId(LocalKeys::ManLowMadeTimes, id)));
}

}  // namespace emberdeck
