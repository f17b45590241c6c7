#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"

// A wall on a yard (collider tag "Wall") that stops straight projectiles coming from the
// blocked sides.
class MapWall : public eng::Behaviour {
public:
    bool BlockLeft = false;
    bool BlockRight = false;
    bool BlockUp = false;
    bool BlockDown = false;

    // False when a side the direction moves toward is blocked; a zero direction always passes.
    bool IsPass(eng::Vec2 dir) const;
};
