#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {

// Kinematic body: no forces, no gravity, no solver. Each physics step moves its object by
// velocity x fixed dt (world units per second of scaled time), before the trigger pass.
// While not simulated it stands still and the colliders of its object make no contacts and
// answer no queries.
class Rigidbody2D final : public Component {
public:
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    bool simulated() const { return simulated_; }
    void SetSimulated(bool s) { simulated_ = s; }

    // World position of the object (a shorthand for its transform).
    Vec2 position() const;
    void SetPosition(Vec2 p);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vec2 velocity_{};
    bool simulated_ = true;
    int bodyIndex_ = -1;  // place in PhysicsWorld's body list; -1 while not registered
};

}  // namespace eng
