/*
 * Works out 2D placement in a tree: local position, rotation and scale are stored, and world
 * values are computed by climbing the parent chain on each call, with no cached matrix. The world
 * setters go the other way, turning a world value into a local one through the parent.
 * Re-parenting moves a transform between its parent's child list and the World's root list, which
 * together record sibling order, and then has the World and the object bring their own state up to
 * date.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

// The product applies o first and this second, so a parent's matrix belongs on the left of its
// child's.
Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    // A scale of 0 on either axis flattens the plane and has no inverse. The fallback undoes only
    // the translation, so the result stays finite instead of dividing by zero.
    if (std::fabs(det) < 1e-12f) return {1, 0, 0, 1, -tx, -ty};
    float inv = 1.0f / det;
    Affine2 r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Uses the inverted 2x2 part just stored in r, so these two lines must follow the four above.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2 Affine2::TRS(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0.0f) return {scale.x, 0.0f, 0.0f, scale.y, position.x, position.y};  // most objects
    float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    // The first pair is where the local x axis lands, the second where y lands. With 90 degrees
    // and scale (2, 1) that gives about (0, 2) and (-1, 0).
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2 Transform::localMatrix() const { return Affine2::TRS(localPosition_, localRotation_, localScale_); }

Affine2 Transform::localToWorld() const {
    Affine2 m = localMatrix();
    for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Vec2 Transform::position() const {
    if (!parent_) return localPosition_;
    // Most units sit right under a yard: the parent's matrix is its own, made here in place
    // (the same arithmetic as localToWorld, so the same result to the bit).
    if (!parent_->parent_) return parent_->localMatrix().Apply(localPosition_);
    return parent_->localToWorld().Apply(localPosition_);
}

void Transform::SetPosition(Vec2 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    const Affine2 toWorld = parent_->parent_ ? parent_->localToWorld() : parent_->localMatrix();
    // Where the parent's scale is 0 on an axis, Inverse falls back to translation only, and
    // reading position() back may not give this point.
    localPosition_ = toWorld.Inverse().Apply(world);
}

float Transform::rotation() const {
    float r = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        // Under a mirrored parent a rotation turns the other way.
        if (p->localScale_.x * p->localScale_.y < 0) r = -r;
        r += p->localRotation_;
    }
    return r;
}

void Transform::SetRotation(float degrees) {
    if (!parent_) {
        localRotation_ = degrees;
        return;
    }
    float parentRot = parent_->rotation();
    Vec2 ps = parent_->lossyScale();
    float local = degrees - parentRot;
    // Undoes the sign flips of rotation(), since the product of all ancestor scales is negative
    // when an odd number of them mirror. Under a parent at 30 degrees with scale (-1, 1), asking
    // for 50 gives 20, stored as -20; rotation() then reads 20 + 30 = 50.
    if (ps.x * ps.y < 0) local = -local;
    localRotation_ = local;
}

// Multiplies the scales axis by axis and ignores rotation, so under a rotated child of an unevenly
// scaled parent it is only an approximation.
Vec2 Transform::lossyScale() const {
    Vec2 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y};
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // World values and the active state must be read while the old parent is still linked; after
    // the move they would describe the new place.
    Vec2 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();
    GameObject* go = gameObject();
    const bool wasActive = go->activeInHierarchy();

    World& w = gameObject()->world();
    ++w.changes_;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        w.roots_.erase(std::remove(w.roots_.begin(), w.roots_.end(), gameObject()), w.roots_.end());
    }
    parent_ = parent;
    // One fresh value for the whole subtree, because every descendant's chain of ancestors has
    // changed too.
    StampLineage(++w.lineages_);
    if (parent_)
        parent_->children_.push_back(this);
    else
        w.roots_.push_back(gameObject());
    // Moved under a destroyed parent it goes with it; moved out of one it lives on.
    w.RefreshGone(go);
    go->RefreshActive();

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec2 ps = parent_ ? parent_->lossyScale() : Vec2{1, 1};
        // A world scale of 2 under a parent scale of 4 is stored as 0.5. Under a parent scale of 0
        // the world value is stored as it is, to avoid dividing by zero.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
    }
    // Left until last so that the object already has its final parent, position and scale.
    if (wasActive != go->activeInHierarchy()) go->SyncLive();
}

void Transform::StampLineage(uint32_t stamp) {
    lineage_ = stamp;
    for (Transform* c : children_) c->StampLineage(stamp);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& sib = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (!parent_) {
        const auto& roots = gameObject()->world().roots();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return static_cast<int>(it - roots.begin());
    }
    auto it = std::find(sib.begin(), sib.end(), this);
    return static_cast<int>(it - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        auto& roots = gameObject()->world().roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), gameObject()), roots.end());
        // The index counts positions after the object has been taken out: in A, B, C, moving A to
        // 1 gives B, A, C. Out-of-range values go to the nearest end.
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, gameObject());
        return;
    }
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

// Relies on the clamp in SetSiblingIndex to turn the huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject()->name() != head || c->gameObject()->isDestroyed()) continue;
        if (slash == std::string::npos) return c;
        // A dead end does not stop the search: with two children named "arm", "arm/hand" is found
        // under the second if the first has no "hand".
        if (Transform* deeper = c->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

// Counts a transform as its own child, so a null ancestor is the only one that can never match.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

}  // namespace eng
