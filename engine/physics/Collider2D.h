#pragma once
#include <cstdint>
#include <string>

#include "engine/physics/Shape2D.h"
#include "engine/scene/Component.h"

namespace eng {

class PhysicsWorld;
class Rigidbody2D;

// Base of the trigger shapes. Registers with the World's PhysicsWorld while active and enabled;
// only registered colliders make contacts and answer queries. Colliders are axis-aligned: the
// offset follows the object's position, rotation and mirroring, the shape itself never turns, and
// its size follows the absolute lossy scale.
class Collider2D : public Component {
public:
    // Local offset of the shape's centre from the object's pivot.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }

    // The object's tag ("Zombie", "Wall", "Torchwood", "Portal", ...).
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    // Shape and bounds in world units, from the transform as it is now.
    Shape2D WorldShape() const;
    Aabb bounds() const { return WorldShape().Bounds(); }
    bool OverlapPoint(Vec2 worldPoint) const;
    bool Overlaps(const Collider2D& other) const;

    // The body on the same object, if any.
    Rigidbody2D* attachedRigidbody() const { return body_; }

protected:
    // Builds the shape from the world centre and the absolute lossy scale; each kind says how.
    virtual Shape2D BuildShape(Vec2 center, Vec2 scale) const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    Vec2 offset_{};
    Rigidbody2D* body_ = nullptr;  // same object, so it lives as long as this collider
    // Bookkeeping of PhysicsWorld.
    int sweepIndex_ = -1;  // place in the sweep list; -1 while not registered
    uint64_t order_ = 0;   // registration order, a stable tie-break between colliders
    uint32_t epoch_ = 0;   // bumped at each registration: events of an older one are dropped
    uint32_t contactCount_ = 0;
    uint64_t rank_ = 0;  // (object serial, place among the object's colliders) in one key
};

}  // namespace eng
