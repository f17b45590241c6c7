#pragma once
#include "engine/base/Vec2.h"

namespace eng {
class Random;
}
struct AudioClipRef;

// The sound of a soft hit, shared by the projectiles and the zombies they strike.
struct Splat {
    // splat1 one time in three, else splat2 or splat3 alike (two draws of `rng` at most).
    static const AudioClipRef& Pick(eng::Random& rng);
    // A picked splat at a point; nothing is drawn when the game has no sound.
    static void PlayAt(eng::Random& rng, eng::Vec2 at);
};
