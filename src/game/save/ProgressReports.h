// Where the save reports the player's lasting progress as it records it: the
// stars, the ideas known, the tasks finished, an achievement's new best and the
// best year. ADSdkManager (rules/platform) fills it in its constructor and clears
// it in its destructor, and sends each report to analytics or the leaderboard;
// with none (tests, a game without its platform) nothing is reported.
#pragma once

namespace emberdeck {

class ProgressReports {
public:
    static inline ProgressReports* Ins = nullptr;

    virtual void StarsCollected(int stars) = 0;
    virtual void IdeasKnown(int amount) = 0;
    // finishedAmount: the tasks finished in this game, this one included.
    virtual void TaskFinished(int taskId, int finishedAmount) = 0;
    // A new best progress of an achievement was stored.
    virtual void AchieveBest(int achieveId, int amount) = 0;
    // A new best year was stored; false when the leaderboard did not take it.
    virtual bool BestYear(int year) = 0;

protected:
    virtual ~ProgressReports() = default;
};

}  // namespace emberdeck
