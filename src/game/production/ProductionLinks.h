// What production tells parts of the game that may not be present: the
// ad-or-stones gate that opens a treasure chest. The composition root fills these
// with the managers that answer them; an empty link is skipped, so production runs on its own in
// tests. The smoke effect and the chest triggers shared with the stack rules go through the table's
// hooks (StackSceneMgr::hooks).
#pragma once

#include <functional>
#include <utility>

namespace emberdeck {

class ProductionLinks {
public:
    ProductionLinks();
    ~ProductionLinks();
    ProductionLinks(const ProductionLinks&) = delete;
    ProductionLinks& operator=(const ProductionLinks&) = delete;
    static ProductionLinks* Ins;

    // ---- the ad-or-stones gate (GameSdkPanel.Show with BaoXiangKey) ----
    // Opens the gate for a chest key; onSuccess runs once the player watched the
    // advert or paid the stones, never when the gate is closed.
    std::function<void(std::function<void()> onSuccess)> baoXiangKeyGate;

    // Calls a link when it is there.
    template <class Fn, class... Args>
    static void Call(Fn ProductionLinks::*link, Args&&... args) {
        if (Ins && Ins->*link)
            (Ins->*link)(std::forward<Args>(args)...);
    }
};

}  // namespace emberdeck
