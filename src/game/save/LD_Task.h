// The tasks finished in the running game ("Task"); cleared by a new game.
#pragma once

#include "game/save/IdList.h"

namespace emberdeck {

class LD_Task {
public:
    void Init();   // reads the list, replacing what is held
    void Clear();  // key and memory
    // Records the task as finished; false when nothing was recorded (it was
    // already, or the tutorial runs: nothing of its game is kept).
    bool SetFinish(int taskId);
    bool IsFinishTask(int taskId) const { return finishTaskIdList.Contains(taskId); }

    IdList finishTaskIdList;  // ids and FinishTaskListStr
};

}  // namespace emberdeck
