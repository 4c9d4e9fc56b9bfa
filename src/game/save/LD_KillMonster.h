// Kills per monster card id in the running game ("KillMonster_{id}").
#pragma once

namespace emberdeck {

class LD_KillMonster {
public:
    static constexpr int firstMonsterId = 8000;  // the counters a new game clears
    static constexpr int lastMonsterId = 8099;

    int CountMonsterKillAmount(int monsterId);  // adds one kill, returns the new count
    void Clear();
};

}  // namespace emberdeck
