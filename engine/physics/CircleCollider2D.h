#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// Circle of a local radius (0.5 by default). Under an uneven scale it stays round and takes the
// larger axis, so a picker never shrinks below what is drawn.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

protected:
    Shape2D BuildShape(Vec2 center, Vec2 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
