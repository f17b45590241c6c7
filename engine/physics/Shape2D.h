#pragma once
#include <algorithm>

#include "engine/base/Vec2.h"

namespace eng {

// Axis-aligned box in world units.
struct Aabb {
    Vec2 min;
    Vec2 max;

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

// The world form of every collider: an axis-aligned core (a box, a segment or a point) grown by a
// radius. A box is a core with radius 0, a circle a point core, a capsule an axis-aligned segment
// core. Because every core is axis-aligned, the distance between two cores is the distance between
// two boxes, so one exact test serves all shape pairs. Closed shapes: touching counts as overlap.
struct Shape2D {
    Aabb core;
    float radius = 0.0f;

    Aabb Bounds() const {
        return {{core.min.x - radius, core.min.y - radius}, {core.max.x + radius, core.max.y + radius}};
    }

    static Shape2D Point(Vec2 p) { return {{p, p}, 0.0f}; }
    static Shape2D Circle(Vec2 c, float r) { return {{c, c}, r}; }
    static Shape2D Box(Vec2 center, Vec2 half) { return {{center - half, center + half}, 0.0f}; }

    static float SqrCoreDistance(const Aabb& a, const Aabb& b) {
        float dx = std::max(0.0f, std::max(a.min.x - b.max.x, b.min.x - a.max.x));
        float dy = std::max(0.0f, std::max(a.min.y - b.max.y, b.min.y - a.max.y));
        return dx * dx + dy * dy;
    }
    static bool Overlap(const Shape2D& a, const Shape2D& b) {
        float r = a.radius + b.radius;
        return SqrCoreDistance(a.core, b.core) <= r * r;
    }
};

}  // namespace eng
