/*
 * Tests each nonzero axis of the direction separately, so one blocked side stops a diagonal.
 */
#include "board/MapWall.h"

bool MapWall::IsPass(eng::Vec2 dir) const {
    if (dir.x < 0 && BlockLeft) return false;
    if (dir.x > 0 && BlockRight) return false;
    if (dir.y > 0 && BlockUp) return false;
    if (dir.y < 0 && BlockDown) return false;
    return true;
}
