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

    static std::atomic<bool> isInitialized;
    // The queue of the running game; none when no game runs or it has begun to
    // end. Main thread: another thread must post through the static calls below.
    static Loom* Current();

    // Callable from any thread. Without a running game, or once the game has begun
    // to end, the work is dropped and logged: the queue is never touched as it goes.
    static void AddToQueueNoDelay(Action action, std::any param = {});
    static void AddToQueueHasDelay(Action action, std::any param, float time);

    // The game is ending: from now on nothing more is taken, from any thread. Work
    // already queued is dropped with the queue. Called first thing when a game ends.
    void Close();

    void QueueNoDelay(Action action, std::any param = {});
    void QueueHasDelay(Action action, std::any param, float time);

    // Main thread, once per frame: runs the immediate items, then the delayed ones
    // that are due at gameTime, each batch in the order it was posted.
    void Update(double gameTime);

    int PendingCount() const;

private:
    // The queue that takes work, guarded by insLock_: a post holds the lock for the
    // whole of its hand-over, so once Close has cleared it no thread still writes.
    static Loom* Ins;
    static std::mutex insLock_;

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
