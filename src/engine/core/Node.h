// A scene object: name, parent, ordered children (the order is the draw order),
// activation, and a transform on the table plane.
//
// Rotations are Euler degrees. A turn about z rotates on screen; a turn about x
// (a card's flip) squashes vertically by its cosine. Positions are world units
// for nodes under the world root, reference pixels under a screen canvas.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NodeListener.h"
#include "engine/core/Object.h"
#include "engine/core/SceneLedger.h"

namespace ember {

class World;
class PointerTarget;

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Hierarchy. A parent owns its children. Passing nullptr makes the node a root of its world.
    Node* Parent() const { return parent_; }
    void SetParent(Node* parent, bool worldPositionStays = true);
    // Creates a child of type T (constructed with args) at the end of the children.
    template <class T, class... Args>
    T* AddChild(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = child.get();
        AdoptChild(std::move(child));
        return raw;
    }
    void AdoptChild(std::unique_ptr<Node> child);
    const std::vector<Node*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node* Child(int i) const { return children_[i]; }
    Node* FindChild(const std::string& name) const;  // direct children only
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Activation.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Transform. The world transform is kept and worked out again only after this
    // node or one above it changed.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 LocalRotation() const { return localRotation_; }  // Euler degrees
    void SetLocalRotation(Vec3 r);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    Vec3 Position() const;  // world position
    void SetPosition(Vec3 world);
    Vec3 Rotation() const;  // world Euler degrees (sum along the chain)
    void SetRotation(Vec3 world);
    Vec3 LossyScale() const;
    // True when this node or one above it is scaled to nothing or turned edge-on
    // (a card half way through its flip): then it covers no point at all.
    bool IsFlat() const { return Cached().flat; }
    // Moves on whenever this node's world transform changes (it or a node above
    // it moved, turned or scaled): a caller that saw the same stamp before knows
    // the node has not moved since.
    uint64_t TransformStamp() const { return transformStamp_; }
    // The one listener told of every step of that stamp and of the node's
    // destruction (none by default).
    NodeListener* GetListener() const { return listener_; }
    void SetListener(NodeListener* listener) { listener_ = listener; }
    // Maps a point from this node's local frame to world, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // The same on the table plane only, for a node that is not flat (IsFlat()).
    Vec2 InverseTransformXY(Vec2 world) const {
        const WorldTransform& w = Cached();
        const float det = w.a * w.d - w.b * w.c;
        if (det > kFlatDeterminant || det < -kFlatDeterminant) {
            const float x = world.x - w.t.x, y = world.y - w.t.y;
            return {(w.d * x - w.b * y) / det, (w.a * y - w.c * x) / det};
        }
        return InverseTransformFlatXY(world);
    }

    // Called once per frame, in tree order, before physics and routines, for the
    // active nodes that asked for it with WantsUpdate(): a class that overrides
    // Update() calls WantsUpdate() in its constructor (the build checks that it
    // does). The rest of the tree is never walked for it.
    virtual void Update() {}
    void WantsUpdate(bool wants = true);
    // A group drawn as one picture (a card): the renderer keeps a picture of the
    // node's whole subtree and copies it, making it again only when something seen
    // on it changed. The outermost marked node above a graphic holds it.
    bool CachedGroup() const { return cachedGroup_; }
    void SetCachedGroup(bool on);
    // Called when the node is destroyed, before its children are.
    virtual void OnDestroy() {}

    World* GetWorld() const { return ledger_ ? ledger_->world : nullptr; }

    // A pointer handler attached to this node from outside (the game's listener
    // components); the hit test takes it before the node's own handling. Not owned.
    PointerTarget* attachedPointerTarget = nullptr;

private:
    friend class World;
    // The world transform: points map as world = m * local.xy + t, z as zs * z + zt.
    struct WorldTransform {
        float a = 1, b = 0, c = 0, d = 1;  // the 2x2 matrix: x' = a x + b y, y' = c x + d y
        Vec2 t{};
        float zs = 1, zt = 0;
        Vec3 rotation{};  // summed Euler degrees
        Vec3 lossyScale{1, 1, 1};
        bool flat = false;
    };
    // The kept transform; worked out again first when something moved.
    const WorldTransform& Cached() const { return transformDirty_ ? Recompute() : world_cache_; }
    const WorldTransform& Recompute() const;
    Vec2 InverseTransformFlatXY(Vec2 world) const;
    static constexpr float kFlatDeterminant = 1e-6f;
    void InvalidateTransform();
    void ChangedStructure();  // tells the world its tree changed (draw order, updates)
    void ChangedDepth();      // tells the world a z changed (depth-sorted drawing)

    std::string name_;
    Node* parent_ = nullptr;
    SceneLedger* ledger_ = nullptr;  // its world's, or none off a world
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Node>> owned_;
    bool activeSelf_ = true;
    Vec3 localPosition_{};
    Vec3 localRotation_{};
    Vec3 localScale_{1, 1, 1};
    mutable WorldTransform world_cache_;
    mutable bool transformDirty_ = true;  // when set, every node below is dirty too
    uint64_t transformStamp_ = 0;
    NodeListener* listener_ = nullptr;
    bool wantsUpdate_ = false;
    bool cachedGroup_ = false;
};

}  // namespace ember
