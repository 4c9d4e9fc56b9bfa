// The tasks finished in the running game ("Task"); cleared by a new game.
#pragma once

#include "game/save/IdList.h"

namespace emberdeck {

class LD_Task {
public:
    void Init();   // reads the list, replacing what is held
    void Clear();  // key and memory
    void SetFinish(int taskId);
    bool IsFinishTask(int taskId) const { return finishTaskIdList.Contains(taskId); }

    IdList finishTaskIdList;  // ids and FinishTaskListStr
};

}  // namespace emberdeck
