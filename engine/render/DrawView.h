#pragma once
#include "engine/scene/Transform.h"

namespace eng {

// Window pixels of the world and of the interface's reference space, for one frame.
struct DrawView {
    Affine2 world;          // world units -> window pixels
    Affine2 screen;         // reference pixels (y up) -> window pixels
    float worldPx = 90.0f;  // window pixels per world unit
    float refPx = 1.0f;     // window pixels per reference pixel

    // The view of Camera::Main() (none: a camera at the origin with half-height 6) on a w x h output.
    static DrawView For(int w, int h);
};

}  // namespace eng
