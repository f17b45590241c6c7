/*
 * Passes Shape2D::Box the scaled size halved: size -4 at scale 3 gives 6.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace eng {

Shape2D BoxCollider2D::BuildShape(Vec2 center, Vec2 scale) const {
    return Shape2D::Box(center, {std::fabs(size_.x) * scale.x * 0.5f, std::fabs(size_.y) * scale.y * 0.5f});
}

}  // namespace eng
