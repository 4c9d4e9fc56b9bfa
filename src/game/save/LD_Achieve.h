// Achievement progress that outlives games: the stars collected, the best
// progress of each achievement, and the progress already taken into stars.
#pragma once

namespace emberdeck {

class LD_Achieve {
public:
    // The kill achievements whose tenth kill is reported once per installation.
    static constexpr int firstKillTenAchieveId = 500;
    static constexpr int lastKillTenAchieveId = 506;
    static constexpr int killTenAmount = 10;

    int GetFinishStarAmount() const;
    void AddFinishStarAmount();
    int GetLastGotFinishAmount(int achieveId) const;
    void SetLastGotFinishAmount(int achieveId, int gotFinishAmount);
    int GetAchieveMaxFinishAmount(int achieveId) const;
    // Keeps the best: progress below the stored value changes nothing.
    void SetAchieveMaxFinishAmount(int achieveId, int finishAmount);
};

}  // namespace emberdeck
