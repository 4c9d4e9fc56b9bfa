// One-shot delayed calls (see TimeSystem.h).
#include "game/kit/TimeSystem.h"

#include "engine/Engine.h"

namespace emberdeck {

// DelayCall queues each call with an absolute due time, and Step, handed the current game time,
// takes out and runs those that have come due. DelayCallCor bypasses the queue and adds up frame
// deltas itself.
TimeSystem* TimeSystem::Instance = nullptr;

TimeSystem::TimeSystem() : ember::Node("TimeSystem") {
    Instance = this;
    if (ember::Engine::Ins)
        now_ = ember::Engine::Ins->clock.Time();
}

TimeSystem::~TimeSystem() {
    // A newer TimeSystem may have taken over Instance; only the current holder clears it.
    if (Instance == this)
        Instance = nullptr;
}

void TimeSystem::OnDestroy() {
    pending_.clear();
    if (Instance == this)
        Instance = nullptr;
}

void TimeSystem::DelayCall(float time, std::function<void()> call) {
    if (!call)
        return;
    const double now = ember::Engine::Ins ? ember::Engine::Ins->clock.Time() : now_;
    pending_.push_back({now + time, std::move(call)});
}

ember::Routine TimeSystem::DelayCallCor(float waitTime, std::function<void()> call) {
    double waited = 0;
    // A waitTime of 0 or less calls at once, without yielding a frame.
    while (waited < waitTime) {
        co_await ember::NextFrame{};
        waited += ember::Engine::Ins ? ember::Engine::Ins->clock.DeltaTime() : 0;
    }
    if (call)
        call();
}

void TimeSystem::Step(double gameTime) {
    now_ = gameTime;
    if (IsDestroyed() || pending_.empty())
        return;
    std::vector<Pending> due;
    std::vector<Pending> later;
    // Both lists keep the order of asking: at gameTime 5, calls due at 4.9 and then 4.2 run in
    // that order.
    for (auto& p : pending_)
        (p.due <= gameTime ? due : later).push_back(std::move(p));
    pending_.swap(later);
    // A call may destroy this object or ask for more calls: those land in pending_.
    for (auto& p : due) {
        // OnDestroy clears only pending_, so this check drops the rest of the batch.
        if (IsDestroyed())
            return;
        p.call();
    }
}

}  // namespace emberdeck
