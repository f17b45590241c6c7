/*
 * Keeps the light registered with the RenderSystem while it is enabled, and gives its place and
 * its strength at a distance.
 */
#include "engine/render/Light2D.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace eng {

Vec2 Light2D::position() const { return transform()->position(); }

float Light2D::Falloff(float d) const {
    if (d <= innerRadius_) return 1.0f;
    if (d >= outerRadius_ || outerRadius_ <= innerRadius_) return 0.0f;
    // Between radii 1 and 3, d = 2.5 gives t = 0.25 and about 0.156.
    float t = 1.0f - (d - innerRadius_) / (outerRadius_ - innerRadius_);
    return t * t * (3.0f - 2.0f * t);
}

void Light2D::OnEnable() { world().Service<RenderSystem>().AddLight(this); }

void Light2D::OnDisable() { world().Service<RenderSystem>().RemoveLight(this); }

}  // namespace eng
