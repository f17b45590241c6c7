/*
 * Places the collider's shape in the world and ties it to PhysicsWorld: enabling registers it,
 * disabling removes it. Overlap tests rebuild the shapes from the current transforms on each call,
 * so they do not wait for a physics pass.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

const std::string& Collider2D::tag() const { return gameObject()->tag(); }

bool Collider2D::CompareTag(const std::string& tag) const { return gameObject()->CompareTag(tag); }

Shape2D Collider2D::WorldShape() const {
    const Transform* t = transform();
    if (!t->parent() && t->localRotation() == 0.0f) {
        // Most units: a root object that does not turn.
        const Vec2 p = t->localPosition(), s = t->localScale();
        // The offset keeps the scale's sign, the size does not: offset (1, 0) under scale (-2, 1)
        // puts the centre 2 to the left, with size scale (2, 1).
        return BuildShape({p.x + offset_.x * s.x, p.y + offset_.y * s.y}, {std::fabs(s.x), std::fabs(s.y)});
    }
    Vec2 center = t->TransformPoint(offset_);
    Vec2 scale = t->lossyScale();
    return BuildShape(center, {std::fabs(scale.x), std::fabs(scale.y)});
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return Shape2D::Overlap(WorldShape(), Shape2D::Point(worldPoint));
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    return Shape2D::Overlap(WorldShape(), other.WorldShape());
}

void Collider2D::Awake() { body_ = gameObject()->GetComponent<Rigidbody2D>(); }

void Collider2D::OnEnable() { world().Service<PhysicsWorld>().Add(this); }

void Collider2D::OnDisable() {
    // Unlike the lookup in OnEnable, this one may find no PhysicsWorld; there is then no list to
    // leave.
    if (auto* pw = world().FindService<PhysicsWorld>()) pw->Remove(this);
}

}  // namespace eng
