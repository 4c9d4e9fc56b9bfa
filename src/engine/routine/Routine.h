// Routines: C++20 coroutines attached to an owner node.
//
//   Routine Blink(Card* c) { while (true) { ...; co_await NextFrame{}; } }
//   RoutineHandle h = Routines().Start(card, Blink(card));
//
// Start runs the first step at once, inside the call. Afterwards a routine steps
// once per frame after the frame's updates. `co_await NextFrame{}` waits one frame;
// `co_await handle` waits until another routine ends. Stopping by handle ends a
// routine before its next step; destroying the owner stops all of its routines;
// a routine may destroy its own owner (it finishes the current step safely).
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>
#include "engine/routine/Coroutine.h"

#include "engine/core/Object.h"

namespace ember {

class Node;
class RoutineScheduler;

struct NextFrame {};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t id_ = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        uint64_t waitFor = 0;  // id of a routine being awaited, 0 for none
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // A routine that throws ends; the scheduler logs what it threw. The game goes on.
        std::exception_ptr error;
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(NextFrame) { return {}; }
        struct WaitOther {
            promise_type* self;
            uint64_t id;
            bool await_ready() const noexcept;
            void await_suspend(std::coroutine_handle<>) noexcept { self->waitFor = id; }
            void await_resume() const noexcept {}
        };
        WaitOther await_transform(RoutineHandle h) { return WaitOther{this, h.Id()}; }
    };

    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
    std::coroutine_handle<promise_type> h_;
};

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(Node* owner, Routine routine);
    void Stop(RoutineHandle h);
    // Stops the routine the handle names, if any, and empties the handle.
    void StopAndForget(RoutineHandle& h) {
        Stop(h);
        h = {};
    }
    void StopAll(Node* owner);
    // Stops and frees every routine (the end of a game).
    void Clear();
    bool IsRunning(RoutineHandle h) const;
    // One step of every routine started before this call, in start order.
    void StepAll();
    int Count() const;

private:
    struct Entry;
    void Resume(Entry& e);
    // Marks a routine over and wakes the routines waiting for it.
    void End(Entry& e);
    // Steps the waiters woken during this pass that the pass has already gone by.
    void StepWoken();
    Entry* Find(uint64_t id) const;
    void Compact();  // frees stopped routines; only when none is executing
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, std::vector<uint64_t>> byOwner_;  // ids by owner
    std::vector<Entry*> woken_;
    uint64_t nextId_ = 1;
    uint64_t pass_ = 0;    // StepAll passes begun
    bool inPass_ = false;  // inside StepAll
    int depth_ = 0;        // routines executing right now (a step may start another)
};

}  // namespace ember
