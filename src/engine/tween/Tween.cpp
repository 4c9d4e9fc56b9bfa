// Tweens and sequences. Finished and killed tweens are only marked during a step
// and freed after it, so callbacks may start, kill or destroy anything.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"

namespace ember {

namespace {
// The usual back overshoot, scaled for the in-out form.
constexpr float kBackOvershoot = 1.70158f;
// Flash: this many alternating on/off steps over the tween; odd so it ends on.
constexpr int kFlashSteps = 5;
}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        case Ease::InOutBack: {
            const float s = kBackOvershoot * 1.525f;
            if (t < 0.5f) {
                float u = 2 * t;
                return u * u * ((s + 1) * u - s) / 2;
            }
            float u = 2 * t - 2;
            return (u * u * ((s + 1) * u + s) + 2) / 2;
        }
        case Ease::Flash: {
            int step = int(std::ceil(t * kFlashSteps));
            return step % 2 == 1 ? 1.0f : 0.0f;
        }
    }
    return t;
}

namespace {
enum class Kind { Move, LocalMove, Rotate, LocalRotate, Scale, Fade, Value, Sequence };

struct TweenData {
    uint64_t id = 0;
    Kind kind = Kind::Value;
    Node* targetRaw = nullptr;  // what KillAll matches, even after the node is gone
    Ref<Node> target;
    Vec3 from{}, to{};
    float fromF = 0, toF = 0;
    std::function<void(float)> set;
    float duration = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    std::function<void()> onComplete;

    struct Item {
        float at = 0;
        std::unique_ptr<TweenData> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Item> items;
    float seqLength = 0, lastStart = 0;

    float elapsed = 0;
    bool started = false;   // start values captured
    bool finished = false;  // completed inside a sequence loop
    bool dead = false;      // completed or killed: no more effect
    bool inSequence = false;
    int loopIndex = -1;  // sequences: the loop being played

    float LoopLength() const { return kind == Kind::Sequence ? seqLength : duration; }
    float Total() const {
        return loops < 0 ? std::numeric_limits<float>::infinity() : LoopLength() * float(loops);
    }
    // A tween made for a node ends silently once the node is gone.
    bool TargetLost() const { return targetRaw && !target; }
};

void Capture(TweenData& d) {
    d.started = true;
    Node* n = d.target.Get();
    if (!n)
        return;
    switch (d.kind) {
        case Kind::Move:
            d.from = n->Position();
            break;
        case Kind::LocalMove:
            d.from = n->LocalPosition();
            break;
        case Kind::Rotate:
            d.from = n->Rotation();
            break;
        case Kind::LocalRotate:
            d.from = n->LocalRotation();
            break;
        case Kind::Scale:
            d.from = n->LocalScale();
            break;
        case Kind::Fade:
            d.fromF = static_cast<Graphic*>(n)->color.a;
            break;
        case Kind::Value:
        case Kind::Sequence:
            break;
    }
}

void Apply(TweenData& d, float p, int loop) {
    // Incremental loops keep going from where the last loop ended.
    float offset = d.loopType == LoopType::Incremental ? float(loop) : 0.0f;
    float k = p + offset;
    if (d.kind == Kind::Value) {
        if (d.set)
            d.set(d.fromF + (d.toF - d.fromF) * k);
        return;
    }
    Node* n = d.target.Get();
    if (!n)
        return;
    Vec3 v = d.from + (d.to - d.from) * k;
    switch (d.kind) {
        case Kind::Move:
            n->SetPosition(v);
            break;
        case Kind::LocalMove:
            n->SetLocalPosition(v);
            break;
        case Kind::Rotate:
            n->SetRotation(v);
            break;
        case Kind::LocalRotate:
            n->SetLocalRotation(v);
            break;
        case Kind::Scale:
            n->SetLocalScale(v);
            break;
        case Kind::Fade:
            static_cast<Graphic*>(n)->color.a = d.fromF + (d.toF - d.fromF) * k;
            break;
        case Kind::Value:
        case Kind::Sequence:
            break;
    }
}

// Splits time t into a loop index and the time inside that loop.
void SplitLoops(const TweenData& d, float t, int& loop, float& within) {
    float len = d.LoopLength();
    if (len <= 0) {
        loop = d.loops < 0 ? 0 : std::max(d.loops, 1) - 1;
        within = 0;
        return;
    }
    if (t >= d.Total()) {
        loop = d.loops - 1;
        within = len;
        return;
    }
    loop = int(std::floor(t / len));
    within = t - float(loop) * len;
}

void Goto(TweenData& d, float t);

void GotoSequenceLoop(TweenData& s, float within) {
    float len = s.seqLength;
    float eased = len > 0 ? Evaluate(s.ease, within / len) * len : within;
    // Callbacks and child completions fire on the raw clock, so an overshooting ease
    // neither fires them early nor twice.
    for (auto& item : s.items) {
        if (item.callback) {
            if (!item.fired && within >= item.at) {
                item.fired = true;
                auto fn = item.callback;  // the callback may kill this sequence
                fn();
                if (s.dead)
                    return;
            }
            continue;
        }
        TweenData& c = *item.tween;
        if (c.dead || c.TargetLost()) {
            c.dead = true;
            continue;
        }
        float local = eased - item.at;
        if (!c.started) {
            if (local < 0)
                continue;
            Capture(c);
        }
        float total = c.Total();
        Goto(c, std::clamp(local, 0.0f, total));
        if (!c.finished && within - item.at >= total) {
            c.finished = true;
            if (c.onComplete) {
                auto fn = c.onComplete;
                fn();
                if (s.dead)
                    return;
            }
        }
    }
}

void RewindSequence(TweenData& s) {
    for (auto it = s.items.rbegin(); it != s.items.rend(); ++it) {
        it->fired = false;
        if (it->tween) {
            TweenData& c = *it->tween;
            c.finished = false;
            if (c.started && !c.dead && !c.TargetLost())
                Goto(c, 0);
        }
    }
}

void Goto(TweenData& d, float t) {
    int loop;
    float within;
    SplitLoops(d, t, loop, within);
    if (d.kind != Kind::Sequence) {
        float len = d.LoopLength();
        float raw = len > 0 ? within / len : 1.0f;
        if (d.loopType == LoopType::Yoyo && loop % 2 == 1)
            raw = 1 - raw;
        Apply(d, Evaluate(d.ease, raw), loop);
        return;
    }
    if (d.loopIndex < 0)
        d.loopIndex = 0;
    // Finish every loop passed over since the last step, then start the new one.
    while (d.loopIndex < loop && !d.dead) {
        GotoSequenceLoop(d, d.seqLength);
        RewindSequence(d);
        ++d.loopIndex;
    }
    if (!d.dead)
        GotoSequenceLoop(d, within);
}

// A sequence takes parts only before it starts playing.
bool Building(const TweenData* s) {
    return s && s->kind == Kind::Sequence && !s->started && s->elapsed == 0;
}

// Everything a sequence holds, for the id table.
void CollectAll(TweenData& d, std::vector<TweenData*>& out) {
    out.push_back(&d);
    for (auto& item : d.items)
        if (item.tween)
            CollectAll(*item.tween, out);
}

}  // namespace

struct TweenManager::Impl {
    std::vector<std::unique_ptr<TweenData>> active;  // top level, in creation order
    std::unordered_map<uint64_t, TweenData*> byId;
    // Ids by target node, so destroying a node finds its tweens without a walk over all.
    std::unordered_map<const Node*, std::vector<uint64_t>> byTarget;
    uint64_t nextId = 1;
    int stepping = 0;

    TweenData* Get(uint64_t id) {
        auto it = byId.find(id);
        return it == byId.end() || it->second->dead ? nullptr : it->second;
    }

    // The live tween behind a handle, or none (a default handle has no manager).
    static TweenData* Of(const TweenManager* mgr, uint64_t id) {
        return mgr ? mgr->impl_->Get(id) : nullptr;
    }

    TweenData& Make(Kind kind, Node* target, float duration) {
        auto d = std::make_unique<TweenData>();
        d->id = nextId++;
        d->kind = kind;
        d->targetRaw = target;
        d->target = target;
        d->duration = std::max(0.0f, duration);
        if (kind == Kind::Sequence)
            d->ease = Ease::Linear;
        TweenData& ref = *d;
        byId[d->id] = d.get();
        if (target)
            byTarget[target].push_back(d->id);
        active.push_back(std::move(d));
        return ref;
    }

    // A tween of a node's position, rotation or scale toward a vector.
    uint64_t MakeToward(Kind kind, Node* target, Vec3 to, float duration) {
        TweenData& d = Make(kind, target, duration);
        d.to = to;
        return d.id;
    }

    // Takes a fresh top-level tween out of the step list so a sequence can own it.
    std::unique_ptr<TweenData> Detach(uint64_t id) {
        auto it = std::find_if(active.begin(), active.end(),
                               [id](const std::unique_ptr<TweenData>& d) { return d->id == id; });
        if (it == active.end() || (*it)->dead || (*it)->started || (*it)->elapsed > 0)
            return nullptr;
        std::unique_ptr<TweenData> d = std::move(*it);
        active.erase(it);
        d->inSequence = true;
        // An endless tween inside a sequence plays once: the sequence must end.
        if (d->loops < 0)
            d->loops = 1;
        return d;
    }

    // Moves a fresh tween into a sequence still being built: after its last part
    // (Append) or alongside it (Join), the part's own delay added.
    void AddPart(uint64_t seqId, uint64_t partId, bool join) {
        TweenData* s = Get(seqId);
        if (!Building(s) || partId == seqId)
            return;
        std::unique_ptr<TweenData> c = Detach(partId);
        if (!c)
            return;
        float at = (join ? s->lastStart : s->seqLength) + c->delay;
        if (join) {
            s->seqLength = std::max(s->seqLength, at + c->Total());
        } else {
            s->lastStart = at;
            s->seqLength = at + c->Total();
        }
        s->items.push_back({at, std::move(c), nullptr, false});
    }

    void Finish(TweenData& d, bool complete) {
        if (d.dead)
            return;
        if (complete && !d.TargetLost()) {
            if (!d.started)
                Capture(d);
            float end = d.loops < 0 ? d.LoopLength() : d.Total();
            if (d.loops < 0)
                d.loops = 1;
            Goto(d, end);
            if (d.dead)
                return;
            d.dead = true;
            if (d.onComplete) {
                auto fn = d.onComplete;
                fn();
            }
            return;
        }
        d.dead = true;
    }

    void Compact() {
        std::vector<std::unique_ptr<TweenData>> gone;
        auto keep =
            std::stable_partition(active.begin(), active.end(),
                                  [](const std::unique_ptr<TweenData>& d) { return !d->dead; });
        for (auto it = keep; it != active.end(); ++it)
            gone.push_back(std::move(*it));
        active.erase(keep, active.end());
        std::vector<TweenData*> all;
        for (auto& d : gone)
            CollectAll(*d, all);
        for (TweenData* d : all) {
            byId.erase(d->id);
            if (auto it = byTarget.find(d->targetRaw); it != byTarget.end()) {
                std::erase(it->second, d->id);
                if (it->second.empty())
                    byTarget.erase(it);
            }
        }
    }
};

Tween& Tween::SetEase(Ease e) {
    if (TweenData* d = TweenManager::Impl::Of(mgr_, id_))
        d->ease = e;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenData* d = TweenManager::Impl::Of(mgr_, id_)) {
        d->loops = loops < 0 ? -1 : std::max(loops, 1);
        d->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenData* d = TweenManager::Impl::Of(mgr_, id_))
        d->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
    if (TweenData* d = TweenManager::Impl::Of(mgr_, id_))
        d->realTime = realTime;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenData* d = TweenManager::Impl::Of(mgr_, id_))
        d->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::Append(Tween t) {
    if (mgr_ && t.mgr_ == mgr_)
        mgr_->impl_->AddPart(id_, t.id_, false);
    return *this;
}

Tween& Tween::Join(Tween t) {
    if (mgr_ && t.mgr_ == mgr_)
        mgr_->impl_->AddPart(id_, t.id_, true);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    TweenData* s = TweenManager::Impl::Of(mgr_, id_);
    if (Building(s)) {
        s->lastStart = s->seqLength;
        s->seqLength += std::max(0.0f, seconds);
    }
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> fn) {
    TweenData* s = TweenManager::Impl::Of(mgr_, id_);
    if (Building(s))
        s->items.push_back({s->seqLength, nullptr, std::move(fn), false});
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenData* d = TweenManager::Impl::Of(mgr_, id_))
        mgr_->impl_->Finish(*d, complete);
}

bool Tween::IsActive() const {
    TweenData* d = TweenManager::Impl::Of(mgr_, id_);
    return d && !d->TargetLost();
}

TweenManager::TweenManager() : impl_(std::make_unique<Impl>()) {}

TweenManager::~TweenManager() = default;

Tween TweenManager::Move(Node* n, Vec3 worldTarget, float duration) {
    return Tween(this, impl_->MakeToward(Kind::Move, n, worldTarget, duration));
}

Tween TweenManager::LocalMove(Node* n, Vec3 localTarget, float duration) {
    return Tween(this, impl_->MakeToward(Kind::LocalMove, n, localTarget, duration));
}

Tween TweenManager::Rotate(Node* n, Vec3 worldEuler, float duration) {
    return Tween(this, impl_->MakeToward(Kind::Rotate, n, worldEuler, duration));
}

Tween TweenManager::LocalRotate(Node* n, Vec3 localEuler, float duration) {
    return Tween(this, impl_->MakeToward(Kind::LocalRotate, n, localEuler, duration));
}

Tween TweenManager::Scale(Node* n, Vec3 target, float duration) {
    return Tween(this, impl_->MakeToward(Kind::Scale, n, target, duration));
}

Tween TweenManager::Fade(Graphic* g, float alpha, float duration) {
    TweenData& d = impl_->Make(Kind::Fade, g, duration);
    d.toF = alpha;
    return Tween(this, d.id);
}

Tween TweenManager::Value(Node* owner, float from, float to, float duration,
                          std::function<void(float)> set) {
    TweenData& d = impl_->Make(Kind::Value, owner, duration);
    d.fromF = from;
    d.toF = to;
    d.set = std::move(set);
    return Tween(this, d.id);
}

Tween TweenManager::Sequence(Node* owner) {
    TweenData& d = impl_->Make(Kind::Sequence, owner, 0);
    return Tween(this, d.id);
}

void TweenManager::KillAll(Node* target, bool complete) {
    auto it = impl_->byTarget.find(target);
    if (!target || it == impl_->byTarget.end())
        return;
    // A copy: a completion callback may start new tweens on the same target.
    std::vector<uint64_t> ids = it->second;
    for (uint64_t id : ids) {
        TweenData* d = impl_->Get(id);
        if (!d)
            continue;
        if (d->inSequence)
            d->dead = true;  // the sequence carries on without it
        else
            impl_->Finish(*d, complete);
    }
    // Freed after the next step: a callback running right now may still hold them.
}

void TweenManager::StepAll(float scaledDelta, float realDelta) {
    ++impl_->stepping;
    // Tweens made during the pass start next frame.
    size_t n = impl_->active.size();
    for (size_t i = 0; i < n; ++i) {
        TweenData& d = *impl_->active[i];
        if (d.dead)
            continue;
        if (d.TargetLost()) {
            d.dead = true;
            continue;
        }
        d.elapsed += d.realTime ? realDelta : scaledDelta;
        if (d.elapsed < d.delay)
            continue;
        if (!d.started)
            Capture(d);
        float t = d.elapsed - d.delay;
        Goto(d, std::min(t, d.Total()));
        if (d.dead)
            continue;
        if (t >= d.Total()) {
            d.dead = true;
            if (d.onComplete && !d.TargetLost()) {
                auto fn = d.onComplete;
                fn();
            }
        }
    }
    --impl_->stepping;
    if (impl_->stepping == 0)
        impl_->Compact();
}

int TweenManager::Count() const {
    return int(std::count_if(impl_->active.begin(), impl_->active.end(),
                             [](const std::unique_ptr<TweenData>& d) { return !d->dead; }));
}

}  // namespace ember
