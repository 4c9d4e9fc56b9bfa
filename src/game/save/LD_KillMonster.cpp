// Kill counters (see LD_KillMonster.h). The tutorial's fights are skipped by the callers.
#include "game/save/LD_KillMonster.h"

#include <string>

#include "game/save/LocalKeys.h"
#include "game/save/SaveStore.h"

namespace emberdeck {

int LD_KillMonster::CountMonsterKillAmount(int monsterId) {
    SaveStore& m = *SaveStore::Ins;
    return m.AddIntThisFrame(m.GetKey(SaveStore::PerId(LocalKeys::KillMonster, monsterId)), 1);
}

void LD_KillMonster::Clear() {
    SaveStore& m = *SaveStore::Ins;
    for (int id = firstMonsterId; id <= lastMonsterId; ++id)
        m.RemoveKey(m.GetKey(SaveStore::PerId(LocalKeys::KillMonster, id)));
}

}  // namespace emberdeck
