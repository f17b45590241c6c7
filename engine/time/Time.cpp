/*
 * Forwards each clock function to whichever World is current at the moment of the call; nothing is
 * cached here. With no current World the reads fall back to constants: 1 for timeScale, 0.02 for
 * fixedDeltaTime, 0 for the others.
 */
#include "engine/time/Time.h"

#include "engine/scene/World.h"

namespace eng::Time {

float deltaTime() { return World::Current() ? World::Current()->time().deltaTime : 0.0f; }
float unscaledDeltaTime() { return World::Current() ? World::Current()->time().unscaledDeltaTime : 0.0f; }
double time() { return World::Current() ? World::Current()->time().time : 0.0; }
double unscaledTime() { return World::Current() ? World::Current()->time().unscaledTime : 0.0; }
float timeScale() { return World::Current() ? World::Current()->time().timeScale : 1.0f; }
void SetTimeScale(float scale) {
    // A negative scale is stored as 0, and without a current World the call does nothing.
    if (World::Current()) World::Current()->time().timeScale = scale < 0.0f ? 0.0f : scale;
}
float fixedDeltaTime() { return World::Current() ? World::Current()->time().fixedDeltaTime : 0.02f; }
uint64_t frameCount() { return World::Current() ? World::Current()->time().frameCount : 0; }

}  // namespace eng::Time
