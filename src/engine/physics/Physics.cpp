// Box bodies on the table plane with a uniform-grid broad phase. Bodies removed
// during a pass are marked and freed after it, so callbacks may destroy anything.
// A step pairs again only what it was told changed: the owners' transforms (the
// physics listens to them), the bodies' own switches and boxes, and a world's
// activation version (then every body is looked at).
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>
#include <limits>
#include <unordered_map>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace ember {

namespace {
// Layers the game names, registered first so their bits never depend on call order.
const char* const kKnownLayers[] = {"Default", "Card", "ConstPlane", "CardFactory", "Border"};

std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names(std::begin(kKnownLayers), std::end(kKnownLayers));
    return names;
}

// A body spanning more cells than this (a border along the table) is tested
// against everything instead of filling the grid.
constexpr long kMaxCellsPerBody = 64;

struct Box {
    Vec2 min, max;
};

bool Overlaps(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

LayerMask LayerBit(const std::string& name) {
    auto& names = LayerNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return LayerMask(1) << i;
    if (names.size() >= 32) {
        Log::ErrorOnce("physics: more than 32 layers, \"" + name + "\" falls back to Default");
        return 1;
    }
    names.push_back(name);
    return LayerMask(1) << (names.size() - 1);
}

void Body::MoveBy(Vec3 delta) {
    if (Node* o = owner_.Get())
        o->SetPosition(o->Position() + delta);
}

void Body::WorldBounds(Vec2& min, Vec2& max) const {
    Node* o = owner_.Get();
    Vec3 c = o ? o->TransformPoint(center_) : center_;
    Vec3 s = o ? o->LossyScale() : Vec3{1, 1, 1};
    float hx = std::fabs(size_.x * s.x) / 2, hy = std::fabs(size_.y * s.y) / 2;
    min = {c.x - hx, c.y - hy};
    max = {c.x + hx, c.y + hy};
}

// The hot data of every body lies in the physics' own tables, one entry a body in
// creation order (a body's slot): flags, velocity, the box it was last found in and
// what its pairs were built from. A step walks these, not the bodies, and looks at
// a body closer only when it was told that body changed.
struct Physics::Impl final : NodeListener {
    enum Flag : uint8_t {
        kEnabled = 1,
        kTrigger = 2,
        kDead = 4,        // destroyed, not yet freed
        kQueued = 8,      // in `changed`
        kUnwatched = 16,  // its owner's changes cannot be heard (yet): in `unwatched`
        kTouched = 32,    // scratch: among the bodies a step looks at again
        kOwnerGone = 64,  // the node it rides on was destroyed
    };
    // What a body's pairs were last built from: while none of it changed (it was
    // not switched on or off, reshaped or moved), its pairs still hold.
    struct Seen {
        uint64_t stamp = 0;  // the owner's transform stamp, for a body that took part
        Vec3 center{}, size{};
        bool used = false;  // took part: enabled, no trigger, its owner active
    };
    // Slots follow creation order (they close up in order as bodies are freed), so
    // the slots alone sort the pairs the way the callbacks are made; eight bytes a
    // pair keep the stay pass over a crowded table light on memory.
    struct Pair {
        uint32_t a, b;  // slots, the earlier body first
    };
    static bool Before(const Pair& x, const Pair& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; }

    std::vector<std::unique_ptr<Body>> bodies;  // by slot
    std::vector<uint8_t> flags;
    std::vector<Vec3> velocity;
    std::vector<Box> box;  // world box at the last look; empty when it takes no part
    std::vector<Seen> seen;
    // What the bodies are told of their touches. A deque, so a body made by a
    // callback never moves the callback that is running.
    std::deque<Body::Contact> stay, end;
    // What the stay pass needs of a body, side by side: where its stay callback lies
    // (reached in one look instead of through the deque's blocks) and the body itself.
    struct Listener {
        Body::Contact* stay;
        Body* body;
    };
    std::vector<Listener> stayAt;
    int moving = 0;  // bodies with a velocity
    // Bodies whose owner was off any world (or listened to by another) when last
    // asked: while there are any, every step looks at every body.
    std::vector<Body*> unwatched;
    // Bodies by the node they were made for, so destroying a node finds its bodies
    // without a walk over all of them, and a node that moved finds its bodies.
    std::unordered_map<const Node*, std::vector<Body*>> byOwner;
    uint64_t nextOrder = 1;
    int stepping = 0;
    uint64_t steps = 0;       // steps begun
    int pendingDead = 0;      // destroyed bodies not yet freed
    std::vector<Pair> pairs;  // touching after the last step, sorted by slots
    std::vector<Pair> ended;  // touches that ended this step, sorted by slots

    // What changed since the last step: bodies told of by their setters, nodes that
    // moved, and the worlds' activation versions (a node switched on or off, moved
    // to another parent or destroyed makes every body be looked at).
    std::vector<uint32_t> changed;
    std::vector<const Node*> movedOwners;
    struct WorldSeen {
        Ref<Node> root;  // reads as none once the world is gone
        uint64_t version;
    };
    std::vector<WorldSeen> worlds;
    bool lookAll = true;

    // Scratch reused between steps.
    std::vector<uint32_t> cellStart, cellBodies, liveSlot, big, touched;
    std::vector<Box> liveBox;
    std::vector<Pair> scratch, added;

    void TransformChanged(const Node& node) override {
        // Heard more often than there are bodies: a look at all of them is cheaper.
        if (movedOwners.size() > 2 * bodies.size() + 64) {
            movedOwners.clear();
            lookAll = true;
        }
        if (!lookAll)
            movedOwners.push_back(&node);
    }

    void NodeDestroyed(const Node& node) override {
        if (auto it = byOwner.find(&node); it != byOwner.end())
            for (Body* b : it->second) {
                flags[b->slot_] |= kOwnerGone;
                Queue(b->slot_);
            }
    }

    // Listens to what happens to a body's owner: its moves through its transform,
    // its switching on and off through its world's activation version. False while
    // that cannot be heard: the owner is off any world, or another listens to it.
    bool Watch(uint32_t slot) {
        Node* owner = bodies[slot]->Owner();
        if (!owner) {  // gone unheard: nothing more will change
            flags[slot] |= kOwnerGone;
            return true;
        }
        if (!owner->GetListener())
            owner->SetListener(this);
        World* world = owner->GetWorld();
        if (owner->GetListener() != this || !world)
            return false;
        if (std::none_of(worlds.begin(), worlds.end(), [world](const WorldSeen& w) {
                Node* r = w.root.Get();
                return r && r->GetWorld() == world;
            }))
            worlds.push_back({world->Root(), world->ActivationVersion()});
        return true;
    }

    void Queue(uint32_t slot) {
        if (!(flags[slot] & kQueued)) {
            flags[slot] |= kQueued;
            changed.push_back(slot);
        }
    }

    // A body switched on or off, or made a trigger or not: looked at again next step.
    void SetFlag(uint32_t slot, uint8_t flag, bool on) {
        if (bool(flags[slot] & flag) == on)
            return;
        flags[slot] ^= flag;
        Queue(slot);
    }

    bool Usable(uint32_t slot) const {
        if ((flags[slot] & (kDead | kEnabled)) != kEnabled)
            return false;
        Node* o = bodies[slot]->Owner();
        return o && o->ActiveInHierarchy();
    }

    // The usable bodies on mask whose world bounds pass hit, in creation order.
    template <class Hit>
    std::vector<Body*> Query(LayerMask mask, Hit hit) const {
        std::vector<Body*> out;
        for (uint32_t s = 0; s < bodies.size(); ++s) {
            const Body& b = *bodies[s];
            if (!(b.layer_ & mask) || !Usable(s))
                continue;
            Box bounds;
            b.WorldBounds(bounds.min, bounds.max);
            if (hit(bounds))
                out.push_back(bodies[s].get());
        }
        return out;
    }

    void ApplyVelocities(float dt);
    bool Differs(uint32_t slot) const;
    void Look(uint32_t slot);
    bool Refresh();
    void BuildPairs();
    void GridPairs();  // the pairs among liveSlot / liveBox, sorted by slots
    void RefreshPairsOf(const std::vector<uint32_t>& slots);
    void Compact();
};

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr Box kNoBox{{kInf, kInf}, {-kInf, -kInf}};  // overlaps nothing

// Up to this many bodies changed, only their pairs are found again (each against
// every body); past it the whole table is paired again through the grid.
constexpr size_t kFewChanged = 32;
// Destroyed bodies are freed once there are this many (or one in eight).
constexpr size_t kFreeTogether = 64;
}  // namespace

void Physics::Impl::ApplyVelocities(float dt) {
    if (moving == 0)
        return;
    for (uint32_t s = 0; s < bodies.size(); ++s)
        if (!(velocity[s] == Vec3{}) && Usable(s))
            bodies[s]->MoveBy(velocity[s] * dt);
}

bool Physics::Impl::Differs(uint32_t slot) const {
    // Only a body that takes part is looked at closer: a switched-off one changes
    // nothing until it is switched on again.
    const Body& b = *bodies[slot];
    const Seen& was = seen[slot];
    const bool used = !(flags[slot] & kTrigger) && Usable(slot);
    return used != was.used || (used && (b.owner_.Get()->TransformStamp() != was.stamp ||
                                         !(b.center_ == was.center) || !(b.size_ == was.size)));
}

void Physics::Impl::Look(uint32_t slot) {
    // A trigger or a switched-off body is out before the walk up its owner's parents.
    const Body& b = *bodies[slot];
    const bool used = !(flags[slot] & kTrigger) && Usable(slot);
    seen[slot] = {0, b.center_, b.size_, used};
    box[slot] = kNoBox;
    if (!used)
        return;
    Box bounds;
    b.WorldBounds(bounds.min, bounds.max);
    // Read once the bounds are worked out, so any later move of the body (or of a
    // parent of it) changes the stamp.
    seen[slot].stamp = b.owner_.Get()->TransformStamp();
    // A body thrown to infinity (or to NaN) by bad data touches nothing.
    if (std::isfinite(bounds.min.x) && std::isfinite(bounds.min.y) && std::isfinite(bounds.max.x) &&
        std::isfinite(bounds.max.y))
        box[slot] = bounds;
}

bool Physics::Impl::Refresh() {
    ended.clear();
    bool all = lookAll || !unwatched.empty();
    std::erase_if(unwatched, [this](Body* b) {
        // A destroyed body takes part in nothing again: nothing more to hear.
        if (!(flags[b->slot_] & kDead) && !Watch(b->slot_))
            return false;
        flags[b->slot_] &= uint8_t(~kUnwatched);
        return true;
    });
    for (size_t w = 0; w < worlds.size();) {
        Node* root = worlds[w].root.Get();
        if (!root) {  // the world is gone, and with it every owner in it
            worlds.erase(worlds.begin() + long(w));
            all = true;
            continue;
        }
        const uint64_t version = root->GetWorld()->ActivationVersion();
        all |= version != worlds[w].version;
        worlds[w].version = version;
        ++w;
    }
    lookAll = false;
    touched.clear();
    auto touch = [this](uint32_t s) {
        if (!(flags[s] & kTouched)) {
            flags[s] |= kTouched;
            touched.push_back(s);
        }
    };
    if (all) {
        for (uint32_t s = 0; s < bodies.size(); ++s)
            if (Differs(s))
                touch(s);
    } else {
        for (const Node* n : movedOwners)
            if (auto it = byOwner.find(n); it != byOwner.end())
                for (Body* b : it->second)
                    if (Differs(b->slot_))
                        touch(b->slot_);
        for (uint32_t s : changed)
            if (Differs(s))
                touch(s);
    }
    for (uint32_t s : changed)
        flags[s] &= uint8_t(~kQueued);
    changed.clear();
    movedOwners.clear();
    for (uint32_t s : touched)
        flags[s] &= uint8_t(~kTouched);
    if (touched.empty())
        return true;
    if (touched.size() <= kFewChanged && touched.size() * 8 <= bodies.size()) {
        std::sort(touched.begin(), touched.end());
        RefreshPairsOf(touched);
    } else {
        BuildPairs();
    }
    return false;
}

void Physics::Impl::RefreshPairsOf(const std::vector<uint32_t>& slots) {
    for (uint32_t s : slots) {
        flags[s] |= kTouched;
        Look(s);
    }
    // Their old pairs go; the rest of the table keeps its own.
    scratch.clear();
    for (const Pair& p : pairs) {
        if ((flags[p.a] | flags[p.b]) & kTouched)
            ended.push_back(p);
        else
            scratch.push_back(p);
    }
    // Each one meets every body, once a pair: two that both changed meet from the earlier.
    added.clear();
    const uint32_t n = uint32_t(bodies.size());
    for (uint32_t s : slots) {
        const Box A = box[s];
        if (!(A.min.x <= A.max.x))
            continue;
        for (uint32_t j = 0; j < n; ++j) {
            if (j == s || !Overlaps(A, box[j]) || (j < s && (flags[j] & kTouched)))
                continue;
            const uint32_t a = std::min(s, j), b = std::max(s, j);
            added.push_back({a, b});
        }
    }
    for (uint32_t s : slots)
        flags[s] &= uint8_t(~kTouched);
    std::sort(added.begin(), added.end(), Before);
    pairs.clear();
    std::merge(scratch.begin(), scratch.end(), added.begin(), added.end(),
               std::back_inserter(pairs), Before);
    // A touch that ended is one taken away and not found again.
    scratch.clear();
    std::set_difference(ended.begin(), ended.end(), added.begin(), added.end(),
                        std::back_inserter(scratch), Before);
    ended.swap(scratch);
}

void Physics::Impl::BuildPairs() {
    scratch.swap(pairs);  // the pairs of the last step, to find the touches that ended
    pairs.clear();
    liveSlot.clear();
    liveBox.clear();
    for (uint32_t s = 0; s < bodies.size(); ++s) {
        Look(s);
        if (box[s].min.x <= box[s].max.x) {
            liveSlot.push_back(s);
            liveBox.push_back(box[s]);
        }
    }
    if (liveSlot.size() >= 2)
        GridPairs();
    std::set_difference(scratch.begin(), scratch.end(), pairs.begin(), pairs.end(),
                        std::back_inserter(ended), Before);
}

void Physics::Impl::GridPairs() {
    // Cell size from the typical body, so a card covers one to four cells; larger when
    // the bodies are spread so far that the grid would have far more cells than bodies.
    double sum = 0;
    Vec2 lo = liveBox[0].min, hi = liveBox[0].max;
    for (const Box& b : liveBox) {
        sum += std::max(b.max.x - b.min.x, b.max.y - b.min.y);
        lo = {std::min(lo.x, b.min.x), std::min(lo.y, b.min.y)};
        hi = {std::max(hi.x, b.max.x), std::max(hi.y, b.max.y)};
    }
    float cell = std::max(float(sum / double(liveBox.size())), 1e-4f);
    const double maxCells = 16.0 * double(liveBox.size()) + 64;
    const double w = double(hi.x) - lo.x, h = double(hi.y) - lo.y;
    while ((w / cell + 1) * (h / cell + 1) > maxCells)
        cell *= 2;
    const long nx = long(w / cell) + 1, ny = long(h / cell) + 1;
    auto cellX = [&](float v) { return long(std::clamp((v - lo.x) / cell, 0.0f, float(nx - 1))); };
    auto cellY = [&](float v) { return long(std::clamp((v - lo.y) / cell, 0.0f, float(ny - 1))); };

    // A flat grid: cellStart[c]..cellStart[c+1] index cellBodies, each cell listing its
    // bodies in creation order (bodies go in that order).
    big.clear();
    cellStart.assign(size_t(nx * ny + 1), 0);
    for (uint32_t i = 0; i < liveSlot.size(); ++i) {
        const Box& b = liveBox[i];
        long x0 = cellX(b.min.x), x1 = cellX(b.max.x), y0 = cellY(b.min.y), y1 = cellY(b.max.y);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerBody) {
            big.push_back(i);
            continue;
        }
        for (long y = y0; y <= y1; ++y)
            for (long x = x0; x <= x1; ++x)
                ++cellStart[size_t(y * nx + x + 1)];
    }
    for (size_t c = 1; c < cellStart.size(); ++c)
        cellStart[c] += cellStart[c - 1];
    cellBodies.resize(cellStart.back());
    std::vector<uint32_t> fill(cellStart.begin(), cellStart.end() - 1);
    size_t nextBig = 0;
    for (uint32_t i = 0; i < liveSlot.size(); ++i) {
        if (nextBig < big.size() && big[nextBig] == i) {
            ++nextBig;
            continue;
        }
        const Box& b = liveBox[i];
        long x0 = cellX(b.min.x), x1 = cellX(b.max.x), y0 = cellY(b.min.y), y1 = cellY(b.max.y);
        for (long y = y0; y <= y1; ++y)
            for (long x = x0; x <= x1; ++x)
                cellBodies[fill[size_t(y * nx + x)]++] = i;
    }

    // Each body meets the later ones sharing a cell with it. Merging the sorted cell
    // lists gives the candidates in creation order, so the pairs come out sorted.
    struct Run {
        const uint32_t* at;
        const uint32_t* end;
    };
    std::vector<Run> runs;
    for (uint32_t i = 0; i < liveSlot.size(); ++i) {
        const Box& A = liveBox[i];
        runs.clear();
        bool iBig = std::binary_search(big.begin(), big.end(), i);
        if (iBig) {
            // Everything after it, through one run of all indices.
            for (uint32_t j = i + 1; j < liveSlot.size(); ++j)
                if (Overlaps(A, liveBox[j]))
                    pairs.push_back({liveSlot[i], liveSlot[j]});
            continue;
        }
        long x0 = cellX(A.min.x), x1 = cellX(A.max.x), y0 = cellY(A.min.y), y1 = cellY(A.max.y);
        for (long y = y0; y <= y1; ++y) {
            for (long x = x0; x <= x1; ++x) {
                const uint32_t* first = cellBodies.data() + cellStart[size_t(y * nx + x)];
                const uint32_t* last = cellBodies.data() + cellStart[size_t(y * nx + x + 1)];
                first = std::upper_bound(first, last, i);
                if (first != last)
                    runs.push_back({first, last});
            }
        }
        auto bigFrom = std::upper_bound(big.begin(), big.end(), i);
        if (bigFrom != big.end())
            runs.push_back({&*bigFrom, big.data() + big.size()});
        uint32_t previous = UINT32_MAX;
        while (!runs.empty()) {
            size_t m = 0;
            for (size_t r = 1; r < runs.size(); ++r)
                if (*runs[r].at < *runs[m].at)
                    m = r;
            uint32_t j = *runs[m].at++;
            if (runs[m].at == runs[m].end) {
                runs[m] = runs.back();
                runs.pop_back();
            }
            if (j == previous)
                continue;
            previous = j;
            if (Overlaps(A, liveBox[j]))
                pairs.push_back({liveSlot[i], liveSlot[j]});
        }
    }
}

void Physics::Impl::Compact() {
    // Freeing closes up every table behind the first body freed: a few destroyed
    // bodies wait as empty slots (taking part in nothing) until there are enough
    // of them to be worth it.
    if (pendingDead == 0 ||
        (size_t(pendingDead) < kFreeTogether && size_t(pendingDead) * 8 < bodies.size()))
        return;
    // A destroyed body stays until its partners have heard that the touch ended, and for
    // one more step, so its owner (freed when the frame ends) can still let go of it.
    for (const Pair& p : pairs) {
        flags[p.a] |= kTouched;
        flags[p.b] |= kTouched;
    }
    auto freed = [this](uint32_t s) {
        return (flags[s] & kDead) && !(flags[s] & kTouched) && bodies[s]->deadSince_ + 1 < steps;
    };
    // Slots close up in order, so the pairs keep their order with new slots.
    constexpr uint32_t kGone = UINT32_MAX;
    std::vector<uint32_t> slotNow(bodies.size(), kGone);
    std::vector<std::unique_ptr<Body>> gone;
    uint32_t kept = 0;
    for (uint32_t s = 0; s < bodies.size(); ++s) {
        flags[s] &= uint8_t(~kTouched);
        if (freed(s)) {
            moving -= int(!(velocity[s] == Vec3{}));
            if (flags[s] & kUnwatched)
                std::erase(unwatched, bodies[s].get());
            gone.push_back(std::move(bodies[s]));
            continue;
        }
        slotNow[s] = kept;
        if (kept != s) {
            bodies[kept] = std::move(bodies[s]);
            flags[kept] = flags[s];
            velocity[kept] = velocity[s];
            box[kept] = box[s];
            seen[kept] = seen[s];
            stay[kept] = std::move(stay[s]);
            stayAt[kept].body = stayAt[s].body;
            end[kept] = std::move(end[s]);
        }
        bodies[kept]->slot_ = kept;
        ++kept;
    }
    if (gone.empty())
        return;
    bodies.resize(kept);
    flags.resize(kept);
    velocity.resize(kept);
    box.resize(kept);
    seen.resize(kept);
    stay.resize(kept);
    stayAt.resize(kept);  // the kept slots' callbacks lie where they did
    end.resize(kept);
    for (Pair& p : pairs) {
        p.a = slotNow[p.a];
        p.b = slotNow[p.b];
    }
    for (uint32_t& c : changed)
        c = slotNow[c];
    std::erase(changed, kGone);
    for (const auto& b : gone) {
        auto own = byOwner.find(b->ownerRaw_);
        if (own == byOwner.end())
            continue;
        std::erase(own->second, b.get());
        if (!own->second.empty())
            continue;
        byOwner.erase(own);
        // The last body on a node that still stands: the node need not tell anyone now.
        if (Node* o = b->Owner(); o && o->GetListener() == this)
            o->SetListener(nullptr);
    }
    pendingDead -= int(gone.size());
}

Physics::Physics() : impl_(std::make_unique<Impl>()) {}

Physics::~Physics() {
    for (auto& [node, list] : impl_->byOwner)
        for (Body* b : list)
            if (Node* o = b->Owner(); o && o->GetListener() == impl_.get())
                o->SetListener(nullptr);
}

Body* Physics::CreateBody(Node* owner, const std::string& layer) {
    Impl& m = *impl_;
    auto b = std::make_unique<Body>();
    b->owner_ = owner;
    b->ownerRaw_ = owner;
    b->layer_ = LayerBit(layer);
    b->order_ = m.nextOrder++;
    b->physics_ = this;
    b->slot_ = uint32_t(m.bodies.size());
    Body* raw = b.get();
    m.bodies.push_back(std::move(b));
    m.flags.push_back(Impl::kEnabled);
    m.velocity.push_back({});
    m.box.push_back(kNoBox);
    m.seen.push_back({});
    m.stay.emplace_back();
    m.stayAt.push_back({&m.stay.back(), raw});
    m.end.emplace_back();
    m.Queue(raw->slot_);
    if (!owner)
        return raw;  // it never takes part
    m.byOwner[owner].push_back(raw);
    if (!m.Watch(raw->slot_)) {
        m.flags[raw->slot_] |= Impl::kUnwatched;
        m.unwatched.push_back(raw);
    }
    return raw;
}

void Physics::DestroyBody(Body* body) {
    if (!body || body->IsDestroyed())
        return;
    body->MarkDestroyed();
    body->deadSince_ = impl_->steps;
    ++impl_->pendingDead;
    impl_->flags[body->slot_] |= Impl::kDead;
    impl_->Queue(body->slot_);
    impl_->stay[body->slot_] = nullptr;
    impl_->end[body->slot_] = nullptr;
}

void Physics::DestroyBodiesOf(Node* owner) {
    auto it = impl_->byOwner.find(owner);
    if (it == impl_->byOwner.end())
        return;
    for (Body* b : it->second)
        DestroyBody(b);
}

void Body::SetBox(Vec3 center, Vec3 size) {
    center_ = center;
    size_ = size;
    physics_->impl_->Queue(slot_);
}

void Body::SetContactStay(Contact onStay) {
    physics_->impl_->stay[slot_] = std::move(onStay);
}

void Body::SetContactEnd(Contact onEnd) {
    physics_->impl_->end[slot_] = std::move(onEnd);
}

bool Body::Enabled() const {
    return physics_->impl_->flags[slot_] & Physics::Impl::kEnabled;
}

void Body::SetEnabled(bool on) {
    physics_->impl_->SetFlag(slot_, Physics::Impl::kEnabled, on);
}

bool Body::IsTrigger() const {
    return physics_->impl_->flags[slot_] & Physics::Impl::kTrigger;
}

void Body::SetTrigger(bool on) {
    physics_->impl_->SetFlag(slot_, Physics::Impl::kTrigger, on);
}

Vec3 Body::Velocity() const {
    return physics_->impl_->velocity[slot_];
}

void Body::SetVelocity(Vec3 v) {
    Physics::Impl& m = *physics_->impl_;
    Vec3& was = m.velocity[slot_];
    m.moving += int(!(v == Vec3{})) - int(!(was == Vec3{}));
    was = v;
}

std::vector<Body*> Physics::OverlapBox(Vec2 center, Vec2 halfExtents, LayerMask mask) const {
    Box q{{center.x - halfExtents.x, center.y - halfExtents.y},
          {center.x + halfExtents.x, center.y + halfExtents.y}};
    return impl_->Query(mask, [&q](const Box& box) { return Overlaps(box, q); });
}

std::vector<Body*> Physics::PointQuery(Vec2 p, LayerMask mask) const {
    return impl_->Query(mask, [p](const Box& box) {
        return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y;
    });
}

Vec3 Physics::RayToPlane(const Ray& ray, float planeZ) {
    if (std::fabs(ray.direction.z) < 1e-9f)
        return {ray.origin.x, ray.origin.y, planeZ};
    float t = (planeZ - ray.origin.z) / ray.direction.z;
    return ray.origin + ray.direction * t;
}

void Physics::Step(float dt) {
    Impl& m = *impl_;
    ++m.steps;
    ++m.stepping;
    m.ApplyVelocities(dt);
    m.Refresh();
    // Each side hears about the other while both are still there and switched on. A
    // callback may destroy or switch off bodies, so that is asked again before each call
    // (cheaply: a node switched off mid-pass still hears this pass out). A destroyed
    // owner is heard of as it goes, but for one the physics cannot listen to.
    auto still = [&m](uint32_t s) {
        return (m.flags[s] & (Impl::kDead | Impl::kEnabled | Impl::kOwnerGone)) == Impl::kEnabled &&
               (m.unwatched.empty() || m.bodies[s]->owner_);
    };
    for (const auto& p : m.pairs) {
        if (!still(p.a) || !still(p.b))
            continue;
        if (const Body::Contact& onStay = *m.stayAt[p.a].stay)
            onStay(*m.stayAt[p.b].body);
        if (!still(p.a) || !still(p.b))
            continue;
        if (const Body::Contact& onStay = *m.stayAt[p.b].stay)
            onStay(*m.stayAt[p.a].body);
    }
    for (const auto& p : m.ended) {
        if (!(m.flags[p.a] & Impl::kDead) && m.end[p.a])
            m.end[p.a](*m.bodies[p.b]);
        if (!(m.flags[p.b] & Impl::kDead) && m.end[p.b])
            m.end[p.b](*m.bodies[p.a]);
    }
    --m.stepping;
    if (m.stepping == 0)
        m.Compact();
}

int Physics::BodyCount() const {
    return int(std::count_if(impl_->flags.begin(), impl_->flags.end(),
                             [](uint8_t f) { return !(f & Impl::kDead); }));
}

}  // namespace ember
