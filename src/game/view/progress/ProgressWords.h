// The interface words the task and achievement panels show, by their ids in the
// UIWord table.
#pragma once

#include "game/config/CfgMgr.h"

namespace emberdeck {

// Arabic reads from the right: the lists align their texts to the right and put
// their marks on the left.
inline bool ProgressRightToLeft() {
    return CfgMgr::Instance && CfgMgr::Instance->LoadedLanguage() == LocalLanguage::Arabic;
}

struct ProgressWords {
    static constexpr int Achievements = 3;
    static constexpr int Return = 12;
    static constexpr int StarsCollected = 16;
    static constexpr int TasksTab = 106;
    static constexpr int Task = 107;  // before the guided task's name
    static constexpr int IdeasTab = 108;
    static constexpr int Collect = 109;
};

}  // namespace emberdeck
