// Box bodies on the table plane with a uniform-grid broad phase. Bodies removed
// during a pass are marked and freed after it, so callbacks may destroy anything.
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Node.h"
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

uint64_t PairKey(uint64_t a, uint64_t b) {
    return a < b ? (a << 32) | b : (b << 32) | a;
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

struct Physics::Impl {
    std::vector<std::unique_ptr<Body>> bodies;  // creation order
    std::unordered_map<uint64_t, Body*> byOrder;
    // Bodies by the node they were made for, so destroying a node finds its bodies
    // without a walk over all of them.
    std::unordered_map<const Node*, std::vector<Body*>> byOwner;
    uint64_t nextOrder = 1;
    int stepping = 0;
    uint64_t steps = 0;              // steps begun
    int pendingDead = 0;             // destroyed bodies not yet freed
    std::vector<uint64_t> contacts;  // sorted pair keys touching after the last step

    // Scratch reused between steps.
    std::vector<uint32_t> cellStart, cellBodies;
    std::vector<Body*> live;
    std::vector<Box> boxes;
    struct Pair {
        uint64_t key;   // both creation orders, the earlier body first
        uint32_t a, b;  // indices into live
    };
    std::vector<Pair> pairs;  // sorted by key
    std::vector<uint32_t> big;

    // What the last pairs were built from, one entry per body in creation order:
    // while none of it changed (no body made, destroyed, switched on or off,
    // reshaped or moved) the pairs still hold.
    struct Seen {
        uint64_t stamp;  // the owner's transform stamp, for a body that took part
        Vec3 center, size;
        bool used;  // took part: enabled, no trigger, its owner active
    };
    std::vector<Seen> seen;
    bool seenValid = false;
    uint64_t bodiesVersion = 0;  // bumped when a body is made, destroyed or freed
    uint64_t seenBodies = 0;

    static bool Usable(const Body& b) {
        if (b.IsDestroyed() || !b.enabled)
            return false;
        Node* o = b.Owner();
        return o && o->ActiveInHierarchy();
    }

    // The usable bodies on mask whose world bounds pass hit, in creation order.
    template <class Hit>
    std::vector<Body*> Query(LayerMask mask, Hit hit) const {
        std::vector<Body*> out;
        for (auto& b : bodies) {
            if (!(b->layer_ & mask) || !Usable(*b))
                continue;
            Box box;
            b->WorldBounds(box.min, box.max);
            if (hit(box))
                out.push_back(b.get());
        }
        return out;
    }

    void BuildPairs();
    void Compact();
    // Applies the velocities; true when the pairs of the last step still hold.
    bool MoveAndCheckRest(float dt);
};

bool Physics::Impl::MoveAndCheckRest(float dt) {
    bool rest = seenValid && seenBodies == bodiesVersion && seen.size() == bodies.size();
    for (size_t i = 0; i < bodies.size(); ++i) {
        Body& b = *bodies[i];
        if (!(b.velocity == Vec3{}) && Usable(b)) {
            b.MoveBy(b.velocity * dt);
            rest = false;
        }
        if (!rest)
            continue;
        // Only a body that takes part is looked at closer: a switched-off one
        // changes nothing until it is switched on again.
        const Seen& was = seen[i];
        const bool used = !b.isTrigger && Usable(b);
        rest = used == was.used && (!used || (b.owner_.Get()->TransformStamp() == was.stamp &&
                                              b.center_ == was.center && b.size_ == was.size));
    }
    return rest;
}

void Physics::Impl::BuildPairs() {
    pairs.clear();
    live.clear();
    boxes.clear();
    // What the pairs are built from is noted on the way (see MoveAndCheckRest). The
    // stamps are read once the world bounds are worked out, so any later move of a
    // body that takes part (or of a parent of it) changes its stamp.
    seen.resize(bodies.size());
    seenBodies = bodiesVersion;
    seenValid = true;
    for (size_t i = 0; i < bodies.size(); ++i) {
        Body* b = bodies[i].get();
        // A trigger or a switched-off body is out before the walk up its owner's parents.
        const bool used = !b->isTrigger && Usable(*b);
        seen[i] = {0, b->center_, b->size_, used};
        if (!used)
            continue;
        Box box;
        b->WorldBounds(box.min, box.max);
        seen[i].stamp = b->owner_.Get()->TransformStamp();
        // A body thrown to infinity (or to NaN) by bad data touches nothing.
        if (!std::isfinite(box.min.x) || !std::isfinite(box.min.y) || !std::isfinite(box.max.x) ||
            !std::isfinite(box.max.y))
            continue;
        live.push_back(b);
        boxes.push_back(box);
    }
    if (live.size() < 2)
        return;

    // Cell size from the typical body, so a card covers one to four cells; larger when
    // the bodies are spread so far that the grid would have far more cells than bodies.
    double sum = 0;
    Vec2 lo = boxes[0].min, hi = boxes[0].max;
    for (const Box& b : boxes) {
        sum += std::max(b.max.x - b.min.x, b.max.y - b.min.y);
        lo = {std::min(lo.x, b.min.x), std::min(lo.y, b.min.y)};
        hi = {std::max(hi.x, b.max.x), std::max(hi.y, b.max.y)};
    }
    float cell = std::max(float(sum / double(boxes.size())), 1e-4f);
    const double maxCells = 16.0 * double(boxes.size()) + 64;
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
    for (uint32_t i = 0; i < live.size(); ++i) {
        const Box& b = boxes[i];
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
    for (uint32_t i = 0; i < live.size(); ++i) {
        if (nextBig < big.size() && big[nextBig] == i) {
            ++nextBig;
            continue;
        }
        const Box& b = boxes[i];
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
    for (uint32_t i = 0; i < live.size(); ++i) {
        const Box& A = boxes[i];
        runs.clear();
        bool iBig = std::binary_search(big.begin(), big.end(), i);
        if (iBig) {
            // Everything after it, through one run of all indices.
            for (uint32_t j = i + 1; j < live.size(); ++j)
                if (Overlaps(A, boxes[j]))
                    pairs.push_back({PairKey(live[i]->order_, live[j]->order_), i, j});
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
            if (Overlaps(A, boxes[j]))
                pairs.push_back({PairKey(live[i]->order_, live[j]->order_), i, j});
        }
    }
}

void Physics::Impl::Compact() {
    if (pendingDead == 0)
        return;
    // A destroyed body stays until its partners have heard that the touch ended, and for
    // one more step, so its owner (freed when the frame ends) can still let go of it.
    std::unordered_map<uint64_t, bool> dead;  // order -> still in a contact
    for (auto& b : bodies)
        if (b->IsDestroyed())
            dead[b->order_] = false;
    for (uint64_t k : contacts) {
        if (auto it = dead.find(k >> 32); it != dead.end())
            it->second = true;
        if (auto it = dead.find(k & 0xffffffffu); it != dead.end())
            it->second = true;
    }
    std::vector<std::unique_ptr<Body>> gone;
    auto keep =
        std::stable_partition(bodies.begin(), bodies.end(), [&](const std::unique_ptr<Body>& b) {
            return !b->IsDestroyed() || dead[b->order_] || b->deadSince_ + 1 >= steps;
        });
    if (keep != bodies.end())
        ++bodiesVersion;
    for (auto it = keep; it != bodies.end(); ++it) {
        byOrder.erase((*it)->order_);
        auto own = byOwner.find((*it)->ownerRaw_);
        if (own != byOwner.end()) {
            std::erase(own->second, it->get());
            if (own->second.empty())
                byOwner.erase(own);
        }
        gone.push_back(std::move(*it));
    }
    bodies.erase(keep, bodies.end());
    pendingDead -= int(gone.size());
}

Physics::Physics() : impl_(std::make_unique<Impl>()) {}

Physics::~Physics() = default;

Body* Physics::CreateBody(Node* owner, const std::string& layer) {
    auto b = std::make_unique<Body>();
    b->owner_ = owner;
    b->layer_ = LayerBit(layer);
    b->order_ = impl_->nextOrder++;
    Body* raw = b.get();
    impl_->byOrder[raw->order_] = raw;
    raw->ownerRaw_ = owner;
    if (owner)
        impl_->byOwner[owner].push_back(raw);
    impl_->bodies.push_back(std::move(b));
    ++impl_->bodiesVersion;
    return raw;
}

void Physics::DestroyBody(Body* body) {
    if (!body || body->IsDestroyed())
        return;
    body->MarkDestroyed();
    body->deadSince_ = impl_->steps;
    ++impl_->pendingDead;
    ++impl_->bodiesVersion;
    body->onContactStay = nullptr;
    body->onContactEnd = nullptr;
}

void Physics::DestroyBodiesOf(Node* owner) {
    auto it = impl_->byOwner.find(owner);
    if (it == impl_->byOwner.end())
        return;
    for (Body* b : it->second)
        DestroyBody(b);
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
    // A table at rest keeps its pairs: nothing is built, and no touch began or ended.
    const bool rest = m.MoveAndCheckRest(dt);
    if (!rest)
        m.BuildPairs();
    std::vector<uint64_t> now;
    if (!rest) {
        now.reserve(m.pairs.size());
        for (const auto& p : m.pairs)
            now.push_back(p.key);
    }
    // Each side hears about the other while both are still there and switched on. A
    // callback may destroy or switch off bodies, so that is asked again before each call
    // (cheaply: a node switched off mid-pass still hears this pass out).
    auto still = [](const Body* b) { return !b->IsDestroyed() && b->enabled && b->owner_; };
    for (const auto& p : m.pairs) {
        Body* a = m.live[p.a];
        Body* b = m.live[p.b];
        if (!still(a) || !still(b))
            continue;
        if (a->onContactStay)
            a->onContactStay(*b);
        if (!still(a) || !still(b))
            continue;
        if (b->onContactStay)
            b->onContactStay(*a);
    }
    std::vector<uint64_t> ended;
    if (!rest)
        std::set_difference(m.contacts.begin(), m.contacts.end(), now.begin(), now.end(),
                            std::back_inserter(ended));
    auto body = [&m](uint64_t order) -> Body* {
        auto it = m.byOrder.find(order);
        return it == m.byOrder.end() ? nullptr : it->second;
    };
    for (uint64_t k : ended) {
        Body* a = body(k >> 32);
        Body* b = body(k & 0xffffffffu);
        if (!a || !b)
            continue;
        if (!a->IsDestroyed() && a->onContactEnd)
            a->onContactEnd(*b);
        if (!b->IsDestroyed() && b->onContactEnd)
            b->onContactEnd(*a);
    }
    if (!rest)
        m.contacts = std::move(now);
    --m.stepping;
    if (m.stepping == 0)
        m.Compact();
}

int Physics::BodyCount() const {
    return int(std::count_if(impl_->bodies.begin(), impl_->bodies.end(),
                             [](const std::unique_ptr<Body>& b) { return !b->IsDestroyed(); }));
}

}  // namespace ember
