// One-shot delayed calls in game time: "in two seconds, hide the notice". The
// calls belong to the TimeSystem object; destroying it drops the ones not yet run.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/routine/Routine.h"

namespace emberdeck {

class TimeSystem : public ember::Node {
public:
    TimeSystem();
    ~TimeSystem() override;
    static TimeSystem* Instance;

    // Runs call (if any) once, time seconds of game time from now.
    void DelayCall(float time, std::function<void()> call);
    // The same wait as a routine, for callers that start it on an object themselves.
    static ember::Routine DelayCallCor(float waitTime, std::function<void()> call);

    // Main thread, once per frame after the tweens: runs the calls that are due, in
    // the order they were asked for. A call asked for now waits for a later frame.
    void Step(double gameTime);
    int PendingCount() const { return static_cast<int>(pending_.size()); }
    void OnDestroy() override;

private:
    struct Pending {
        double due;
        std::function<void()> call;
    };
    std::vector<Pending> pending_;
    double now_ = 0;
};

}  // namespace emberdeck
