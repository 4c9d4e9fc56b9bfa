// What the year cycle, the meal, selling and card bags once asked through links
// of parts of the game that were not there yet. Every part has landed and is
// called directly; what stays is the question of the tutorial's flag, answered
// for a game built without the tutorial.
#pragma once

namespace emberdeck {

struct EconomyLinks {
    EconomyLinks();
    ~EconomyLinks();
    EconomyLinks(const EconomyLinks&) = delete;
    EconomyLinks& operator=(const EconomyLinks&) = delete;
    static EconomyLinks* Ins;

    // TutorialMgr.isShowing, false without a tutorial.
    static bool Tutorial();
};

}  // namespace emberdeck
