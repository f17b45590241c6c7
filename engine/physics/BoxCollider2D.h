#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// Axis-aligned box of a local size (1 x 1 by default).
class BoxCollider2D final : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }

protected:
    Shape2D BuildShape(Vec2 center, Vec2 scale) const override;

private:
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace eng
