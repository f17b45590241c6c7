#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

enum class CapsuleDirection2D { Vertical, Horizontal };

// Capsule fitted into a local size box (0.5 x 1 by default): round ends across the short side of
// its direction. A capsule shorter than it is wide along its direction is a circle of that width.
class CapsuleCollider2D final : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D d) { direction_ = d; }

protected:
    Shape2D BuildShape(Vec2 center, Vec2 scale) const override;

private:
    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace eng
