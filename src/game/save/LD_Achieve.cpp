// Achievement progress (see LD_Achieve.h).
#include "game/save/LD_Achieve.h"

#include <string>

#include "engine/store/KeyValueStore.h"
#include "game/core/EventClass.h"
#include "game/save/LocalKeys.h"
#include "game/save/ProgressReports.h"
#include "game/save/SaveStore.h"

namespace emberdeck {

// Counts stars and keeps two numbers per achievement, the best progress and the progress already
// taken into stars, straight in the store with no copy in memory. A missing key reads as 0. The
// setters do nothing while the tutorial runs; a new star or a new best is stored first and only
// then passed on.
int LD_Achieve::GetFinishStarAmount() const {
    return SaveStore::Ins->store.GetInt(LocalKeys::AchieveFinishStarAmount, 0);
}

void LD_Achieve::AddFinishStarAmount() {
    SaveStore& m = *SaveStore::Ins;
    if (m.IsTutorialShowing())
        return;
    int stars = m.AddIntAndSave(LocalKeys::AchieveFinishStarAmount, 1);
    // Listeners and the report both get the total that already includes this star.
    EventClass::OnAchiveStarAmountUpdate.Invoke(stars);
    if (ProgressReports::Ins)
        ProgressReports::Ins->StarsCollected(stars);
}

int LD_Achieve::GetLastGotFinishAmount(int achieveId) const {
    return SaveStore::Ins->store.GetInt(
        SaveStore::PerId(LocalKeys::AchieveGotFinishAmount, achieveId), 0);
}

void LD_Achieve::SetLastGotFinishAmount(int achieveId, int gotFinishAmount) {
    SaveStore& m = *SaveStore::Ins;
    if (m.IsTutorialShowing())
        return;
    m.SetIntAndSave(SaveStore::PerId(LocalKeys::AchieveGotFinishAmount, achieveId),
                    gotFinishAmount);
}

int LD_Achieve::GetAchieveMaxFinishAmount(int achieveId) const {
    return SaveStore::Ins->store.GetInt(
        SaveStore::PerId(LocalKeys::AchieveMaxFinishAmount, achieveId), 0);
}

void LD_Achieve::SetAchieveMaxFinishAmount(int achieveId, int finishAmount) {
    SaveStore& m = *SaveStore::Ins;
    if (m.IsTutorialShowing())
        return;
    const std::string key = SaveStore::PerId(LocalKeys::AchieveMaxFinishAmount, achieveId);
    // HasKey lets a first value through even when it is 0. With 7 stored, 5 and 7 stop here and 8
    // is written.
    if (m.store.HasKey(key) && m.store.GetInt(key) >= finishAmount)
        return;
    m.SetIntThisFrame(key, finishAmount);
    // The tenth kill of a monster is reported once per install; the report keeps
    // its own marker, so without analytics none is set.
    if (ProgressReports::Ins)
        ProgressReports::Ins->AchieveBest(achieveId, finishAmount);
}

}  // namespace emberdeck
