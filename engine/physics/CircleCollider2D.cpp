/*
 * Builds the circle from the radius's absolute value: -0.5 under scale (2, 3) gives 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

Shape2D CircleCollider2D::BuildShape(Vec2 center, Vec2 scale) const {
    return Shape2D::Circle(center, std::fabs(radius_) * std::max(scale.x, scale.y));
}

}  // namespace eng
