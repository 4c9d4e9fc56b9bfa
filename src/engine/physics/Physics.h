// Bodies on the table plane: axis-aligned boxes on named layers, overlap and ray
// queries in creation order, and contact callbacks for touching bodies. A grid
// broad phase keeps the contact pass about linear in the number of bodies, and a
// step after which only a few bodies moved finds again only the pairs of those.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ember {

class Node;
class Physics;

// Layer bits. Names used by the game: "Card", "ConstPlane", "CardFactory", "Border".
using LayerMask = uint32_t;
LayerMask LayerBit(const std::string& name);  // registers a new name on first use (up to 32)

// Bodies belong to Physics. A destroyed body (or one whose owner was destroyed)
// reads as destroyed at once; its memory lasts at least until the next step after the
// frame ends, so an owner may let go of it in its destructor.
class Body : public Object {
public:
    Node* Owner() const { return owner_.Get(); }
    uint32_t Layer() const { return layer_; }  // bit
    // Box in the owner's local units: centre and size, scaled by the owner's world scale.
    void SetBox(Vec3 center, Vec3 size);
    Vec3 BoxCenter() const { return center_; }
    Vec3 BoxSize() const { return size_; }
    // A switched-off body meets nothing and is found by no query.
    bool Enabled() const;
    void SetEnabled(bool on);
    // A trigger is found by queries but never takes part in contacts.
    bool IsTrigger() const;
    void SetTrigger(bool on);
    // World units per second, applied by Step().
    Vec3 Velocity() const;
    void SetVelocity(Vec3 v);
    // Called every frame for each touching enabled non-trigger body, and once when a touch ends.
    using Contact = std::function<void(Body& other)>;
    void SetContactStay(Contact onStay);
    void SetContactEnd(Contact onEnd);
    // Moves the owner by a world-space delta (a push apart, a nudge back onto the table).
    void MoveBy(Vec3 delta);
    // World-space rectangle of the box.
    void WorldBounds(Vec2& min, Vec2& max) const;
    uint64_t Order() const { return order_; }

private:
    friend class Physics;
    Ref<Node> owner_;
    const Node* ownerRaw_ = nullptr;  // the node it was made for, even after that is gone
    uint32_t layer_ = 0;
    Vec3 center_{}, size_{1, 1, 1};
    uint64_t order_ = 0;
    uint64_t deadSince_ = 0;  // the physics step count when it was destroyed
    // Its place in the physics' tables (creation order, moves down as bodies are freed).
    Physics* physics_ = nullptr;
    uint32_t slot_ = 0;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // the camera looks along +z
};

class Physics {
public:
    Physics();
    ~Physics();

    Body* CreateBody(Node* owner, const std::string& layer);
    void DestroyBody(Body* body);
    void DestroyBodiesOf(Node* owner);

    // Enabled bodies (triggers included) whose world box overlaps the given box, in creation order.
    std::vector<Body*> OverlapBox(Vec2 center, Vec2 halfExtents, LayerMask mask) const;
    // Bodies under a point, in creation order.
    std::vector<Body*> PointQuery(Vec2 point, LayerMask mask) const;
    // The first hit of a ray against the drag plane (z = planeZ).
    static Vec3 RayToPlane(const Ray& ray, float planeZ = 0);

    // Applies velocities, then reports contacts (stay every frame, end once).
    void Step(float deltaTime);
    int BodyCount() const;

private:
    friend class Body;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ember
