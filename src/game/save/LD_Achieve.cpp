// Achievement progress (see LD_Achieve.h).
#include "game/save/LD_Achieve.h"

#include <string>

#include "engine/store/KeyValueStore.h"
#include "game/core/EventClass.h"
#include "game/rules/platform/ADSdkManager.h"
#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"

namespace emberdeck {

int LD_Achieve::GetFinishStarAmount() const {
    return LocalDataMgr::Ins->store.GetInt(LocalKeys::AchieveFinishStarAmount, 0);
}

void LD_Achieve::AddFinishStarAmount() {
    LocalDataMgr& m = *LocalDataMgr::Ins;
    if (m.IsTutorialShowing())
        return;
    int stars = m.AddIntAndSave(LocalKeys::AchieveFinishStarAmount, 1);
    EventClass::OnAchiveStarAmountUpdate.Invoke(stars);
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_Normal(GaEventType::AchieveFinishAmount,
                                             "AchieveFinishAmount", std::to_string(stars));
}

int LD_Achieve::GetLastGotFinishAmount(int achieveId) const {
    return LocalDataMgr::Ins->store.GetInt(
        LocalDataMgr::PerId(LocalKeys::AchieveGotFinishAmount, achieveId), 0);
}

void LD_Achieve::SetLastGotFinishAmount(int achieveId, int gotFinishAmount) {
    LocalDataMgr& m = *LocalDataMgr::Ins;
    if (m.IsTutorialShowing())
        return;
    m.SetIntAndSave(LocalDataMgr::PerId(LocalKeys::AchieveGotFinishAmount, achieveId),
                    gotFinishAmount);
}

int LD_Achieve::GetAchieveMaxFinishAmount(int achieveId) const {
    return LocalDataMgr::Ins->store.GetInt(
        LocalDataMgr::PerId(LocalKeys::AchieveMaxFinishAmount, achieveId), 0);
}

void LD_Achieve::SetAchieveMaxFinishAmount(int achieveId, int finishAmount) {
    LocalDataMgr& m = *LocalDataMgr::Ins;
    if (m.IsTutorialShowing())
        return;
    const std::string key = LocalDataMgr::PerId(LocalKeys::AchieveMaxFinishAmount, achieveId);
    if (m.store.HasKey(key) && m.store.GetInt(key) >= finishAmount)
        return;
    m.SetIntAndSave(key, finishAmount);
    // The tenth kill of a monster is reported once per install; the report keeps
    // its own marker, so without analytics none is set.
    if (ADSdkManager::Instance)
        ADSdkManager::Instance->Event_KillMonster10(achieveId, finishAmount);
}

}  // namespace emberdeck
