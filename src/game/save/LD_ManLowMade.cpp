// Gathering counters (see LD_ManLowMade.h).
#include "game/save/LD_ManLowMade.h"

#include <vector>

#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"

namespace emberdeck {

int LD_ManLowMade::CountLowPickTimes(int lowCardId) {
    LocalDataMgr& m = *LocalDataMgr::Ins;
    return m.AddIntAndSave(m.GetKey(LocalDataMgr::PerId(LocalKeys::ManLowMadeTimes, lowCardId)), 1);
}

void LD_ManLowMade::Clear() {
    LocalDataMgr& m = *LocalDataMgr::Ins;
    if (!m.links.manLowMadeIds)
        return;
    for (int id : m.links.manLowMadeIds())
        m.RemoveKey(m.GetKey(LocalDataMgr::PerId(LocalKeys::ManLowMadeTimes, id)));
}

}  // namespace emberdeck
