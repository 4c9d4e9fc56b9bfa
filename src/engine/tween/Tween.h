// Tweens: moves, local moves, rotations, scales and fades over time, with eases,
// loops, sequences, completion callbacks and kill. Tweens follow the time scale
// unless set to real time; a tween whose target is destroyed ends silently.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ember {

class Node;
class Graphic;

// InOutBack pulls back and overshoots by the usual 1.70158 (scaled by 1.525 for the
// in-out form). Flash is a step: five equal steps alternating on (1) and off (0),
// starting on and ending on, so a fade with it blinks.
enum class Ease { Linear, InOutCirc, InOutBack, OutQuad, Flash };
float Evaluate(Ease ease, float t);  // t in [0, 1]; 0 at 0 and 1 at 1 for every ease

// Sequences loop as Restart whatever the type; single tweens honour all three.
enum class LoopType { Restart, Yoyo, Incremental };

class TweenManager;

// A handle to a tween or sequence; every call on a finished or killed tween is a no-op.
class Tween {
public:
    Tween() = default;
    Tween& SetEase(Ease e);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1: endless
    Tween& SetDelay(float seconds);
    Tween& SetRealTime(bool realTime = true);
    Tween& OnComplete(std::function<void()> fn);
    // Sequences (a handle made by TweenManager::Sequence()).
    Tween& Append(Tween t);
    Tween& Join(Tween t);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> fn);
    void Kill(bool complete = false);
    bool IsActive() const;
    uint64_t Id() const { return id_; }

private:
    friend class TweenManager;
    Tween(TweenManager* mgr, uint64_t id) : mgr_(mgr), id_(id) {}
    TweenManager* mgr_ = nullptr;
    uint64_t id_ = 0;
};

class TweenManager {
public:
    TweenManager();
    ~TweenManager();

    Tween Move(Node* n, Vec3 worldTarget, float duration);
    Tween LocalMove(Node* n, Vec3 localTarget, float duration);
    Tween Rotate(Node* n, Vec3 worldEuler, float duration);
    Tween LocalRotate(Node* n, Vec3 localEuler, float duration);
    Tween Scale(Node* n, Vec3 target, float duration);
    Tween Fade(Graphic* g, float alpha, float duration);
    // A free value tween: calls set(value) every step from `from` to `to`.
    Tween Value(Node* owner, float from, float to, float duration, std::function<void(float)> set);
    Tween Sequence(Node* owner = nullptr);

    void KillAll(Node* target, bool complete = false);
    // Advances every tween by the frame's scaled (or real) delta.
    void StepAll(float scaledDelta, float realDelta);
    int Count() const;

private:
    friend class Tween;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ember
