// Reaching the table's hooks from the card code: an empty hook, or no table at
// all, is simply skipped.
#pragma once

#include <utility>

#include "game/table/StackSceneMgr.h"
#include "game/table/TableHooks.h"

namespace emberdeck {

inline TableHooks* Hooks() {
    return StackSceneMgr::Ins ? &StackSceneMgr::Ins->hooks : nullptr;
}

template <class Fn, class... Args>
void CallHook(Fn TableHooks::*hook, Args&&... args) {
    TableHooks* h = Hooks();
    if (h && h->*hook)
        (h->*hook)(std::forward<Args>(args)...);
}

}  // namespace emberdeck
