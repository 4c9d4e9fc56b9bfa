// Achievement progress that outlives games: the stars collected, the best
// progress of each achievement, and the progress already taken into stars.
#pragma once

namespace emberdeck {

class LD_Achieve {
public:
    int GetFinishStarAmount() const;
    void AddFinishStarAmount();
    int GetLastGotFinishAmount(int achieveId) const;
    void SetLastGotFinishAmount(int achieveId, int gotFinishAmount);
    int GetAchieveMaxFinishAmount(int achieveId) const;
    // Keeps the best: progress below the stored value changes nothing.
    void SetAchieveMaxFinishAmount(int achieveId, int finishAmount);
};

}  // namespace emberdeck
