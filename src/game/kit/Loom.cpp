// The main-thread queue (see Loom.h).
#include "game/kit/Loom.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace emberdeck {

Loom* Loom::Ins = nullptr;
std::mutex Loom::insLock_;
std::atomic<bool> Loom::isInitialized{false};

Loom::Loom(double gameTime) : now_(gameTime) {
    std::lock_guard lock(insLock_);
    Ins = this;
    isInitialized = true;
}

Loom::~Loom() {
    Close();
}

void Loom::Close() {
    std::lock_guard lock(insLock_);
    // A later Loom may have taken over the registration, and the destructor calls this again after
    // an early Close; the comparison keeps either case from clearing another queue's entry.
    if (Ins == this) {
        Ins = nullptr;
        isInitialized = false;
    }
}

Loom* Loom::Current() {
    std::lock_guard lock(insLock_);
    return Ins;
}

void Loom::AddToQueueNoDelay(Action action, std::any param) {
    AddToQueueHasDelay(std::move(action), std::move(param), 0);
}

void Loom::AddToQueueHasDelay(Action action, std::any param, float time) {
    {
        std::lock_guard lock(insLock_);
        if (Ins) {
            Ins->QueueHasDelay(std::move(action), std::move(param), time);
            return;
        }
    }
    ember::Log::ErrorOnce("main-thread work posted while no game runs; it is dropped");
}

void Loom::QueueNoDelay(Action action, std::any param) {
    std::lock_guard lock(noDelayLock_);
    listNoDelayActions.push_back({std::move(action), std::move(param)});
}

void Loom::QueueHasDelay(Action action, std::any param, float time) {
    // Only an exact zero takes the immediate queue; any other value, even a negative one, waits in
    // the delayed list.
    if (time == 0) {
        QueueNoDelay(std::move(action), std::move(param));
        return;
    }
    // With the clock at 10.0, a time of 2.5 gives 12.5: Update(12.4) keeps the item and
    // Update(12.5) runs it.
    const double due = now_.load(std::memory_order_relaxed) + time;
    std::lock_guard lock(delayedLock_);
    listDelayedActions.push_back({std::move(action), std::move(param), due});
}

namespace {

// One failing action must not take the rest of the batch with it.
template <class Item>
void RunItem(const Item& item) {
    if (!item.action)
        return;
    try {
        item.action(item.param);
    } catch (const std::exception& e) {
        ember::Log::Error(std::string("main-thread work failed: ") + e.what());
    } catch (...) {
        ember::Log::Error("main-thread work failed");
    }
}

}  // namespace

void Loom::Update(double gameTime) {
    // Stored before the batches run, so a delay posted by an action counts from this frame's time.
    now_.store(gameTime, std::memory_order_relaxed);
    {
        std::lock_guard lock(noDelayLock_);
        currentActions.swap(listNoDelayActions);
    }
    for (const auto& item : currentActions)
        RunItem(item);
    // The next swap hands this vector back as the posting queue, so anything left here would run a
    // second time.
    currentActions.clear();

    {
        std::lock_guard lock(delayedLock_);
        std::vector<DelayedQueueItem> later;
        // Items keep posting order, not due order: if one due at 12 was posted before one due at
        // 11, Update(12) runs the former first.
        for (auto& d : listDelayedActions)
            (d.time <= gameTime ? currentDelayed : later).push_back(std::move(d));
        listDelayedActions.swap(later);
    }
    for (const auto& item : currentDelayed)
        RunItem(item);
    currentDelayed.clear();
}

int Loom::PendingCount() const {
    // Both locks are held together so the sum is one consistent snapshot; items already moved into
    // a running batch are not counted.
    std::scoped_lock lock(noDelayLock_, delayedLock_);
    return static_cast<int>(listNoDelayActions.size() + listDelayedActions.size());
}

}  // namespace emberdeck
