#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

Vec2 Rigidbody2D::position() const { return transform()->position(); }

void Rigidbody2D::SetPosition(Vec2 p) { transform()->SetPosition(p); }

void Rigidbody2D::Awake() {
    // Colliders added before the body learn of it here; later ones look it up in their Awake.
    for (Collider2D* c : gameObject()->GetComponents<Collider2D>()) c->body_ = this;
}

void Rigidbody2D::OnEnable() { world().Service<PhysicsWorld>().Add(this); }

void Rigidbody2D::OnDisable() {
    if (auto* pw = world().FindService<PhysicsWorld>()) pw->Remove(this);
}

}  // namespace eng
