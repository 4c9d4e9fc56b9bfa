// Node hierarchy, activation and the table-plane transform.
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneLedger.h"

namespace ember {

namespace {
// Keeps a tree of nodes in which each parent owns its children and each node works out its world
// transform when it is asked for. Setters store local values and mark the node and everything
// below it dirty; Recompute later builds the world values from the parent's cached ones and clears
// the mark. children_ holds the sibling order and owned_ the ownership, so both must change
// together when a node moves. Changes are also reported to the shared SceneLedger, through its
// version counters and ChangedStructure, and a node outside a ledger skips that.
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Below this a scale or a flip's cosine counts as flat: the inverse maps nothing.
constexpr float kFlat = 1e-6f;

// The node is set before its children, so updaters are added parent first.
void SetLedgerRecursive(Node* n, SceneLedger* l, void (*setter)(Node*, SceneLedger*)) {
    setter(n, l);
    for (Node* c : n->Children())
        SetLedgerRecursive(c, l, setter);
}
}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // The ledger holds a plain pointer to this node, which must be gone before the node is.
    if (wantsUpdate_ && ledger_)
        ledger_->RemoveUpdater(this);
    // Children go first so that none of them outlives its parent pointer.
    children_.clear();
    owned_.clear();
}

void Node::AdoptChild(std::unique_ptr<Node> child) {
    if (!child)
        return;
    Node* raw = child.get();
    raw->parent_ = this;
    // A child may have asked for updates before it had a ledger; it and its whole subtree are
    // signed up now.
    SetLedgerRecursive(raw, ledger_, [](Node* n, SceneLedger* l) {
        n->ledger_ = l;
        if (l && n->wantsUpdate_)
            l->AddUpdater(n);
    });
    children_.push_back(raw);
    owned_.push_back(std::move(child));
    // A world transform cached before this point was worked out without this parent.
    raw->InvalidateTransform();
    ChangedStructure();
}

void Node::SetCachedGroup(bool on) {
    if (on == cachedGroup_)
        return;
    cachedGroup_ = on;
    ChangedStructure();  // the renderer finds its groups again with the draw order
}

// Without a ledger the wish is just remembered, and AdoptChild acts on it later.
void Node::WantsUpdate(bool wants) {
    if (wants == wantsUpdate_)
        return;
    wantsUpdate_ = wants;
    if (!ledger_)
        return;
    if (wants)
        ledger_->AddUpdater(this);
    else
        ledger_->RemoveUpdater(this);
}

void Node::ChangedStructure() {
    if (ledger_)
        ledger_->ChangedStructure();
}

void Node::ChangedDepth() {
    if (ledger_)
        ++ledger_->depthVersion;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    // Null means the top of the scene. A node that has no parent is left alone, since no owned_
    // list holds it and there is nothing to move it from.
    if (!parent && ledger_)
        parent = ledger_->root;
    if (parent == parent_ || parent == this || !parent_ || !parent)
        return;
    // Refuse to move a node below itself.
    for (Node* p = parent; p; p = p->parent_)
        if (p == this)
            return;

    if (ledger_)
        ++ledger_->version;
    // Read while the old parent still counts; after the move the same calls would answer for the
    // new one.
    Vec3 pos = Position(), rot = Rotation(), scale = LossyScale();
    ChangedDepth();
    Node* old = parent_;
    auto it = std::find_if(old->owned_.begin(), old->owned_.end(),
                           [this](const std::unique_ptr<Node>& u) { return u.get() == this; });
    if (it == old->owned_.end())
        return;
    // self keeps the node alive between the two lists. The lists are searched separately because
    // SetSiblingIndex reorders children_ but not owned_.
    std::unique_ptr<Node> self = std::move(*it);
    old->owned_.erase(it);
    old->children_.erase(std::find(old->children_.begin(), old->children_.end(), this));
    parent->AdoptChild(std::move(self));

    // Otherwise the local values stay, and the node may jump in the world.
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 ps = parent->LossyScale();
        // A world scale of 2 under a parent of 4 becomes a local 0.5; under a flat parent the
        // world scale is taken as it is, avoiding a division by zero.
        auto div = [](float a, float b) { return std::fabs(b) < kFlat ? a : a / b; };
        SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
}

// Looks at direct children only and gives the first match in sibling order, or null.
Node* Node::FindChild(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name)
            return c;
    return nullptr;
}

int Node::SiblingIndex() const {
    if (!parent_)
        return 0;
    const auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& s = parent_->children_;
    auto at = std::find(s.begin(), s.end(), this);
    // The index is the place after the move. Moving A to 2 in A, B, C leaves B, C once A is
    // erased, and inserting at 2 gives B, C, A. The clamp lets SetAsLastSibling pass the child
    // count.
    index = std::clamp(index, 0, int(s.size()) - 1);
    if (at - s.begin() == index)
        return;  // already there: nothing is drawn in another order
    s.erase(at);
    s.insert(s.begin() + index, this);
    ChangedStructure();
}

void Node::SetAsLastSibling() {
    if (parent_)
        SetSiblingIndex(int(parent_->children_.size()));
}

void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// One inactive or destroyed ancestor is enough to make the node inactive.
bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->activeSelf_ || n->IsDestroyed())
            return false;
    return true;
}

void Node::SetActive(bool active) {
    if (active == activeSelf_)
        return;
    if (ledger_)
        ++ledger_->version;
    activeSelf_ = active;
    ChangedStructure();
}

void Node::SetLocalPosition(Vec3 p) {
    // Depth counts as changed only when z does; a move in x and y leaves depthVersion alone.
    if (p.z != localPosition_.z)
        ChangedDepth();
    localPosition_ = p;
    InvalidateTransform();
}

void Node::SetLocalRotation(Vec3 r) {
    localRotation_ = r;
    InvalidateTransform();
}

void Node::SetLocalScale(Vec3 s) {
    if (s.z != localScale_.z)
        ChangedDepth();
    localScale_ = s;
    InvalidateTransform();
}

void Node::InvalidateTransform() {
    // A dirty node has only dirty nodes below it, so the walk stops there.
    if (transformDirty_)
        return;
    transformDirty_ = true;
    // The stamp and the listener mark the step from clean to dirty: several setters in a row with
    // no read between them count once.
    ++transformStamp_;
    if (listener_)
        listener_->TransformChanged(*this);
    for (Node* c : children_)
        c->InvalidateTransform();
}

// One node's own transform: scale, the flips (x squashes y, y squashes x), the turn
// about z, then the offset; composed with the parent's.
const Node::WorldTransform& Node::Recompute() const {
    float la = localScale_.x, lb = 0, lc = 0, ld = localScale_.y;
    bool flat = la == 0 || ld == 0;
    if (localRotation_.x != 0) {
        const float c = std::cos(localRotation_.x * kDegToRad);
        flat |= std::fabs(c) < kFlat;
        ld *= c;
    }
    if (localRotation_.y != 0) {
        const float c = std::cos(localRotation_.y * kDegToRad);
        flat |= std::fabs(c) < kFlat;
        la *= c;
    }
    if (float rz = localRotation_.z * kDegToRad; rz != 0) {
        float c = std::cos(rz), s = std::sin(rz);
        // lb and lc need la and ld as they were before the turn, so they come first. Scale (2, 3)
        // turned by 90 degrees gives lb = -3 and lc = 2 with la and ld near 0: the point (1, 0)
        // goes to (0, 2).
        lb = -s * ld;
        lc = s * la;
        la *= c;
        ld *= c;
    }
    WorldTransform w;
    if (parent_) {
        const WorldTransform& p = parent_->Cached();
        // The parent's 2x2 matrix times this node's own. Depth runs beside it as a scale and an
        // offset, so z does not affect x and y.
        w.a = p.a * la + p.b * lc;
        w.b = p.a * lb + p.b * ld;
        w.c = p.c * la + p.d * lc;
        w.d = p.c * lb + p.d * ld;
        w.t = {p.a * localPosition_.x + p.b * localPosition_.y + p.t.x,
               p.c * localPosition_.x + p.d * localPosition_.y + p.t.y};
        w.zs = p.zs * localScale_.z;
        w.zt = p.zs * localPosition_.z + p.zt;
        // Angles are added and scales multiplied axis by axis; lossyScale leaves out the flips and
        // turns that the matrix contains.
        w.rotation = p.rotation + localRotation_;
        w.lossyScale = {p.lossyScale.x * localScale_.x, p.lossyScale.y * localScale_.y,
                        p.lossyScale.z * localScale_.z};
        w.flat = p.flat || flat;
    } else {
        w.a = la;
        w.b = lb;
        w.c = lc;
        w.d = ld;
        w.t = {localPosition_.x, localPosition_.y};
        w.zs = localScale_.z;
        w.zt = localPosition_.z;
        w.rotation = localRotation_;
        w.lossyScale = localScale_;
        w.flat = flat;
    }
    world_cache_ = w;
    transformDirty_ = false;
    return world_cache_;
}

Vec3 Node::TransformPoint(Vec3 p) const {
    const WorldTransform& w = Cached();
    return {w.a * p.x + w.b * p.y + w.t.x, w.c * p.x + w.d * p.y + w.t.y, w.zs * p.z + w.zt};
}

Vec2 Node::InverseTransformFlatXY(Vec2 p) const {
    // The point is put on the node's own depth, which makes its local z zero.
    const Vec3 local = InverseTransformPoint({p.x, p.y, Cached().zt});
    return {local.x, local.y};
}

Vec3 Node::InverseTransformPoint(Vec3 p) const {
    const WorldTransform& w = Cached();
    const float det = w.a * w.d - w.b * w.c;
    // Two scales of 0.0005 multiply to 2.5e-7 and fail this test too, though neither is flat; the
    // chain below divides by each on its own and still gets an answer.
    if (std::fabs(det) > kFlat && std::fabs(w.zs) > kFlat) {
        const float x = p.x - w.t.x, y = p.y - w.t.y;
        return {(w.d * x - w.b * y) / det, (w.a * y - w.c * x) / det, (p.z - w.zt) / w.zs};
    }
    // Something on the way is flat (a card edge-on mid-flip): undo the chain from
    // the root down one node at a time, and what is flat maps to 0.
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_)
        chain.push_back(n);
    auto div = [](float a, float b) { return std::fabs(b) < kFlat ? 0.0f : a / b; };
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Node* n = *it;
        // Undoes Recompute's steps in reverse: the offset, the turn by the opposite angle, the
        // flips and then the scale.
        p = p - n->localPosition_;
        float rz = n->localRotation_.z * kDegToRad;
        if (rz != 0) {
            float c = std::cos(rz), s = std::sin(rz);
            p = {p.x * c + p.y * s, -p.x * s + p.y * c, p.z};
        }
        p.y = div(p.y, std::cos(n->localRotation_.x * kDegToRad));
        p.x = div(p.x, std::cos(n->localRotation_.y * kDegToRad));
        p = {div(p.x, n->localScale_.x), div(p.y, n->localScale_.y), div(p.z, n->localScale_.z)};
    }
    return p;
}

Vec3 Node::Position() const {
    const WorldTransform& w = Cached();
    return {w.t.x, w.t.y, w.zt};
}

void Node::SetPosition(Vec3 world) {
    // Under a parent at x = 10 with scale 2, a world x of 16 is stored as a local 3.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vec3 Node::Rotation() const {
    return Cached().rotation;
}

void Node::SetRotation(Vec3 world) {
    // The reverse of the sum in Recompute: each world angle less the parent's.
    SetLocalRotation(parent_ ? world - parent_->Rotation() : world);
}

Vec3 Node::LossyScale() const {
    return Cached().lossyScale;
}

}  // namespace ember
