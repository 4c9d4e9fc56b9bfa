// Finished tasks (see LD_Task.h).
#include "game/save/LD_Task.h"

#include "game/save/LocalKeys.h"
#include "game/save/ProgressReports.h"
#include "game/save/SaveStore.h"

namespace emberdeck {

// Keeps the finished tasks of the running game in memory and store, and reports each newly
// finished one with the number finished so far.
void LD_Task::Init() {
    SaveStore& m = *SaveStore::Ins;
    finishTaskIdList.Load(m.store, m.GetKey(LocalKeys::Task));
}

void LD_Task::Clear() {
    SaveStore& m = *SaveStore::Ins;
    // Memory is emptied along with the key; otherwise the next SetFinish would write the old ids
    // back.
    finishTaskIdList.ClearMemory();
    m.RemoveKey(m.GetKey(LocalKeys::Task));
}

bool LD_Task::SetFinish(int taskId) {
    SaveStore& m = *SaveStore::Ins;
    if (m.IsTutorialShowing())
        return false;
    if (!finishTaskIdList.Append(m.store, m.GetKey(LocalKeys::Task), taskId))
        return false;
    m.SaveThisFrame();
    if (ProgressReports::Ins)
        ProgressReports::Ins->TaskFinished(taskId, static_cast<int>(finishTaskIdList.ids.size()));
    return true;
}

}  // namespace emberdeck
