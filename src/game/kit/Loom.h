// The main-thread queue. Work that finishes on another thread (a host answer, a
// loader) is posted here and runs on the main thread in a later frame, either in
// the next update or once the game time has reached its due time. The two queues
// are the only data of the game guarded by locks; each batch runs outside them,
// so an action may post more work, which then waits for the next update.
#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace emberdeck {

class Loom {
public:
    using Action = std::function<void(const std::any&)>;

    struct NoDelayedQueueItem {
        Action action;
        std::any param;
    };
    struct DelayedQueueItem {
        Action action;
        std::any param;
        double time = 0;  // the game time at which it becomes due
    };

    // Registers itself as the instance; gameTime is the game time now.
    explicit Loom(double gameTime = 0);
    ~Loom();
    Loom(const Loom&) = delete;
    Loom& operator=(const Loom&) = delete;

    static Loom* Ins;
    static std::atomic<bool> isInitialized;
    // The queue of the running game; none when no game runs.
    static Loom* Current() { return Ins; }

    // Callable from any thread. Without a running game the work is dropped and logged.
    static void AddToQueueNoDelay(Action action, std::any param = {});
    static void AddToQueueHasDelay(Action action, std::any param, float time);

    void QueueNoDelay(Action action, std::any param = {});
    void QueueHasDelay(Action action, std::any param, float time);

    // Main thread, once per frame: runs the immediate items, then the delayed ones
    // that are due at gameTime, each batch in the order it was posted.
    void Update(double gameTime);

    int PendingCount() const;

private:
    mutable std::mutex noDelayLock_;
    std::vector<NoDelayedQueueItem> listNoDelayActions;
    mutable std::mutex delayedLock_;
    std::vector<DelayedQueueItem> listDelayedActions;
    std::vector<NoDelayedQueueItem> currentActions;
    std::vector<DelayedQueueItem> currentDelayed;
    // Posting threads read the clock through this copy, never the engine's clock.
    std::atomic<double> now_;
};

}  // namespace emberdeck
