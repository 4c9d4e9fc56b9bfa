// Finished tasks (see LD_Task.h).
#include "game/save/LD_Task.h"

#include "game/rules/platform/ADSdkManager.h"
#include "game/save/LocalDataMgr.h"
#include "game/save/LocalKeys.h"

namespace emberdeck {

namespace {
// Tasks below this id are the newbie chain, each reported on its own.
constexpr int kNewbieTaskIdEnd = 200;
}  // namespace

void LD_Task::Init() {
    LocalDataMgr& m = *LocalDataMgr::Ins;
    finishTaskIdList.Load(m.store, m.GetKey(LocalKeys::Task));
}

void LD_Task::Clear() {
    LocalDataMgr& m = *LocalDataMgr::Ins;
    finishTaskIdList.ClearMemory();
    m.RemoveKey(m.GetKey(LocalKeys::Task));
}

void LD_Task::SetFinish(int taskId) {
    LocalDataMgr& m = *LocalDataMgr::Ins;
    if (m.IsTutorialShowing())
        return;
    if (!finishTaskIdList.Append(m.store, m.GetKey(LocalKeys::Task), taskId))
        return;
    if (auto* sdk = ADSdkManager::Instance) {
        sdk->Event_Normal(GaEventType::TaskFinishAmount, "TaskFinishAmount",
                          std::to_string(finishTaskIdList.ids.size()));
        if (taskId < kNewbieTaskIdEnd)
            sdk->Event_NewBie(taskId);
    }
}

}  // namespace emberdeck
