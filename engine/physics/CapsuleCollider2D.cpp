/*
 * Turns the local size and direction into a core segment and a radius around it.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

Shape2D CapsuleCollider2D::BuildShape(Vec2 center, Vec2 scale) const {
    float w = std::fabs(size_.x) * scale.x;
    float h = std::fabs(size_.y) * scale.y;
    Shape2D s;
    if (direction_ == CapsuleDirection2D::Vertical) {
        s.radius = w * 0.5f;
        // Clamped so the core never inverts: w = 2, h = 1 gives radius 1 and half 0, a circle.
        float half = std::max(0.0f, h * 0.5f - s.radius);
        s.core = {{center.x, center.y - half}, {center.x, center.y + half}};
    } else {
        s.radius = h * 0.5f;
        float half = std::max(0.0f, w * 0.5f - s.radius);
        s.core = {{center.x - half, center.y}, {center.x + half, center.y}};
    }
    return s;
}

}  // namespace eng
