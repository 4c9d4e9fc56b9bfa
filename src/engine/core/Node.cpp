// Node hierarchy, activation and the table-plane transform.
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace ember {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// Below this a scale or a flip's cosine counts as flat: the inverse maps nothing.
constexpr float kFlat = 1e-6f;

void SetWorldRecursive(Node* n, World* w, void (*setter)(Node*, World*)) {
    setter(n, w);
    for (Node* c : n->Children())
        SetWorldRecursive(c, w, setter);
}
}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children go first so that none of them outlives its parent pointer.
    children_.clear();
    owned_.clear();
}

void Node::AdoptChild(std::unique_ptr<Node> child) {
    if (!child)
        return;
    Node* raw = child.get();
    raw->parent_ = this;
    SetWorldRecursive(raw, world_, [](Node* n, World* w) { n->world_ = w; });
    children_.push_back(raw);
    owned_.push_back(std::move(child));
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (!parent && world_)
        parent = world_->Root();
    if (parent == parent_ || parent == this || !parent_ || !parent)
        return;
    // Refuse to move a node below itself.
    for (Node* p = parent; p; p = p->parent_)
        if (p == this)
            return;

    if (world_)
        ++world_->version_;
    Vec3 pos = Position(), rot = Rotation(), scale = LossyScale();
    Node* old = parent_;
    auto it = std::find_if(old->owned_.begin(), old->owned_.end(),
                           [this](const std::unique_ptr<Node>& u) { return u.get() == this; });
    if (it == old->owned_.end())
        return;
    std::unique_ptr<Node> self = std::move(*it);
    old->owned_.erase(it);
    old->children_.erase(std::find(old->children_.begin(), old->children_.end(), this));
    parent->AdoptChild(std::move(self));

    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 ps = parent->LossyScale();
        auto div = [](float a, float b) { return std::fabs(b) < kFlat ? a : a / b; };
        localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }
}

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
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
}

void Node::SetAsLastSibling() {
    if (parent_)
        SetSiblingIndex(int(parent_->children_.size()));
}

void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->activeSelf_ || n->IsDestroyed())
            return false;
    return true;
}

void Node::SetActive(bool active) {
    if (active != activeSelf_ && world_)
        ++world_->version_;
    activeSelf_ = active;
}

// One node's own transform: scale, the flips (x squashes y, y squashes x), the turn
// about z, then the offset.
Vec3 Node::TransformPoint(Vec3 p) const {
    for (const Node* n = this; n; n = n->parent_) {
        p = {p.x * n->localScale_.x, p.y * n->localScale_.y, p.z * n->localScale_.z};
        p.y *= std::cos(n->localRotation_.x * kDegToRad);
        p.x *= std::cos(n->localRotation_.y * kDegToRad);
        float rz = n->localRotation_.z * kDegToRad;
        if (rz != 0) {
            float c = std::cos(rz), s = std::sin(rz);
            p = {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
        }
        p += n->localPosition_;
    }
    return p;
}

Vec3 Node::InverseTransformPoint(Vec3 p) const {
    // Undo the chain from the root down to this node.
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_)
        chain.push_back(n);
    auto div = [](float a, float b) { return std::fabs(b) < kFlat ? 0.0f : a / b; };
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Node* n = *it;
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
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Node::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Vec3 Node::Rotation() const {
    Vec3 r{};
    for (const Node* n = this; n; n = n->parent_)
        r += n->localRotation_;
    return r;
}

void Node::SetRotation(Vec3 world) {
    localRotation_ = parent_ ? world - parent_->Rotation() : world;
}

Vec3 Node::LossyScale() const {
    Vec3 s{1, 1, 1};
    for (const Node* n = this; n; n = n->parent_)
        s = {s.x * n->localScale_.x, s.y * n->localScale_.y, s.z * n->localScale_.z};
    return s;
}

}  // namespace ember
