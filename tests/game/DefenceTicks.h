#pragma once
// Ticks a scripted defender on a kind-play battle as the level runs do.
#include <functional>

#include "game/LevelDefence.h"
#include "zombies/KindPlayFixture.h"

namespace test {

// Four ticks a second until the test holds or `seconds` have passed; true when it held.
inline bool Defend(KindPlayFixture& f, BasicDefence& d, float seconds, const std::function<bool()>& done) {
    for (float t = 0.0f; t < seconds; t += 0.25f) {
        d.Tick();
        if (done()) return true;
        f.h.StepSeconds(0.25f);
    }
    return done();
}

}  // namespace test
