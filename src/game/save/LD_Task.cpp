// Finished tasks (see LD_Task.h).
#include "game/save/LD_Task.h"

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
    if (m.links.analytics)
        m.links.analytics("TaskFinishAmount", static_cast<int>(finishTaskIdList.ids.size()));
    if (taskId < kNewbieTaskIdEnd && m.links.newbieEvent)
        m.links.newbieEvent(taskId);
}

}  // namespace emberdeck
