// Kill counters (see LD_KillMonster.h). The tutorial's fights are skipped by the callers.
#include "game/save/LD_KillMonster.h"

#include <string>

#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"

namespace emberdeck {

int LD_KillMonster::CountMonsterKillAmount(int monsterId) {
    LocalDataMgr& m = *LocalDataMgr::Ins;
    return m.AddIntAndSave(m.GetKey(LocalDataMgr::PerId(LocalKeys::KillMonster, monsterId)), 1);
}

void LD_KillMonster::Clear() {
    LocalDataMgr& m = *LocalDataMgr::Ins;
    for (int id = firstMonsterId; id <= lastMonsterId; ++id)
        m.RemoveKey(m.GetKey(LocalDataMgr::PerId(LocalKeys::KillMonster, id)));
}

}  // namespace emberdeck
