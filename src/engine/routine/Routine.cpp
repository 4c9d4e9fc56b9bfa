// The routine scheduler. Frames of stopped routines are freed only when no routine
// is executing, so a routine that stops itself or destroys its owner finishes its
// current step on live memory. A routine waiting for another is linked to it, so a
// frame costs one look at each routine however many wait, and the end of a routine
// wakes its waiters in the same pass.
#include "engine/routine/Routine.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Node.h"
#include "engine/log/Log.h"

namespace ember {

struct RoutineScheduler::Entry {
    uint64_t id = 0;
    bool hasOwner = false;
    Ref<Node> owner;
    const Node* ownerRaw = nullptr;  // the key in byOwner_, even after the node is gone
    std::coroutine_handle<Routine::promise_type> h;
    bool stopped = false;         // stopped, finished or its owner gone
    bool running = false;         // inside resume right now
    uint64_t visitedPass = 0;     // the last StepAll pass that came by it
    Entry* waitingOn = nullptr;   // the routine it waits for, never a stopped one
    std::vector<Entry*> waiters;  // the routines waiting for it
    bool OwnerGone() const { return hasOwner && !owner; }
    ~Entry() {
        if (h)
            h.destroy();
    }
};

bool Routine::promise_type::WaitOther::await_ready() const noexcept {
    return id == 0 || !self->scheduler || !self->scheduler->IsRunning(RoutineHandle(id));
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_)
            h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_)
        h_.destroy();
}

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Node* owner, Routine routine) {
    if (!routine.h_)
        return {};
    if (owner && owner->IsDestroyed())
        return {};  // Routine's destructor frees the frame
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->hasOwner = owner != nullptr;
    e->owner = owner;
    e->ownerRaw = owner;
    if (owner)
        byOwner_[owner].push_back(e->id);
    e->h = routine.h_;
    routine.h_ = {};
    e->h.promise().scheduler = this;
    Entry* raw = e.get();
    entries_.push_back(std::move(e));
    RoutineHandle handle(raw->id);
    Resume(*raw);
    return handle;
}

void RoutineScheduler::Resume(Entry& e) {
    e.running = true;
    ++depth_;
    e.h.resume();
    --depth_;
    e.running = false;
    if (auto error = e.h.promise().error) {
        e.h.promise().error = nullptr;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& ex) {
            Log::Error(std::string("routine ended by an error: ") + ex.what());
        } catch (...) {
            Log::Error("routine ended by an unknown error");
        }
    }
    auto& p = e.h.promise();
    uint64_t waitFor = p.waitFor;
    p.waitFor = 0;
    if (e.h.done()) {
        End(e);
        return;
    }
    // The awaited routine was running when the step suspended (await_ready said so).
    if (waitFor != 0 && !e.stopped) {
        Entry* t = Find(waitFor);
        if (t && !t->stopped && !t->OwnerGone()) {
            e.waitingOn = t;
            t->waiters.push_back(&e);
        }
    }
}

void RoutineScheduler::End(Entry& e) {
    if (e.stopped)
        return;
    e.stopped = true;
    if (e.waitingOn) {
        std::erase(e.waitingOn->waiters, &e);
        e.waitingOn = nullptr;
    }
    for (Entry* w : e.waiters) {
        w->waitingOn = nullptr;
        // Waiters the pass has not reached yet resume in their turn; routines started
        // during the pass wait for the next frame.
        if (inPass_ && w->visitedPass == pass_)
            woken_.push_back(w);
    }
    e.waiters.clear();
}

void RoutineScheduler::StepWoken() {
    // A woken routine's step may end others and wake more; they join the queue.
    for (size_t k = 0; k < woken_.size(); ++k) {
        Entry& w = *woken_[k];
        if (w.stopped || w.running || w.waitingOn)
            continue;
        if (w.OwnerGone()) {
            End(w);
            continue;
        }
        Resume(w);
    }
    woken_.clear();
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (Entry* e = Find(h.Id()))
        End(*e);
}

void RoutineScheduler::StopAll(Node* owner) {
    auto it = byOwner_.find(owner);
    if (!owner || it == byOwner_.end())
        return;
    // End may not touch byOwner_, so the ids can be walked in place.
    for (uint64_t id : it->second)
        if (Entry* e = Find(id))
            End(*e);
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_)
        End(*e);
    if (depth_ == 0)
        Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    const Entry* e = Find(h.Id());
    return e && !e->stopped && !e->OwnerGone();
}

void RoutineScheduler::StepAll() {
    // Routines started during this pass already ran their first step in Start.
    const bool outer = !inPass_;
    if (outer) {
        ++pass_;
        inPass_ = true;
    }
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || e.running)
            continue;
        if (e.OwnerGone()) {
            End(e);
            if (!woken_.empty())
                StepWoken();
            continue;
        }
        if (e.waitingOn && e.waitingOn->OwnerGone())
            End(*e.waitingOn);  // its owner went without a word: it is over
        e.visitedPass = pass_;
        if (e.waitingOn)
            continue;
        Resume(e);
        if (!woken_.empty())
            StepWoken();
    }
    if (outer)
        inPass_ = false;
    if (depth_ == 0)
        Compact();
}

void RoutineScheduler::Compact() {
    // Move the dead out first: freeing a frame runs its locals' destructors, which may
    // call back into the scheduler.
    std::vector<std::unique_ptr<Entry>> dead;
    auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](const std::unique_ptr<Entry>& e) { return !e->stopped; });
    std::move(keep, entries_.end(), std::back_inserter(dead));
    entries_.erase(keep, entries_.end());
    for (auto& e : dead) {
        if (auto it = byOwner_.find(e->ownerRaw); it != byOwner_.end()) {
            std::erase(it->second, e->id);
            if (it->second.empty())
                byOwner_.erase(it);
        }
    }
    dead.clear();
}

int RoutineScheduler::Count() const {
    return int(std::count_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) {
        return !e->stopped && !e->OwnerGone();
    }));
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    if (id == 0)
        return nullptr;
    // Ids grow with the list, so a binary search finds the entry.
    auto it =
        std::lower_bound(entries_.begin(), entries_.end(), id,
                         [](const std::unique_ptr<Entry>& e, uint64_t v) { return e->id < v; });
    return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

}  // namespace ember
