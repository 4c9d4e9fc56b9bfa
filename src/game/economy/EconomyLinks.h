// What the year cycle, the meal, selling and card bags ask of parts of the game
// that are not always there: the travel shop and monster doors. The
// composition root fills these with
// the managers that answer them; an empty link is skipped (a question gets the
// answer of a game without that part), so the economy runs on its own in tests
// and before every part exists.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace emberdeck {

class CardFactory;

struct EconomyLinks {
    EconomyLinks();
    ~EconomyLinks();
    EconomyLinks(const EconomyLinks&) = delete;
    EconomyLinks& operator=(const EconomyLinks&) = delete;
    static EconomyLinks* Ins;


    // ---- the new year ----
    std::function<void()> travelShopLeave;
    std::function<void(int year)> travelShopCome;
    std::function<void(int year)> monsterDoorCome;

    // Helpers that answer for a missing link.
    static bool Tutorial();
    template <class Fn, class... Args>
    static void Call(Fn EconomyLinks::*link, Args&&... args) {
        if (Ins && Ins->*link)
            (Ins->*link)(std::forward<Args>(args)...);
    }
};

}  // namespace emberdeck
