#pragma once
#include <cstdint>

namespace eng {

// Clocks of one World. Scaled time stands while timeScale is 0; unscaled time always runs.
struct TimeState {
    double time = 0.0;          // scaled seconds since the World started
    double unscaledTime = 0.0;  // real seconds since the World started
    float deltaTime = 0.0f;     // scaled length of this frame
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;  // scaled time at the last fixed step
    double fixedAccumulator = 0.0;
    uint64_t frameCount = 0;      // frames stepped so far; the running frame's number while stepping
    uint64_t fixedStepCount = 0;  // physics steps begun so far
    bool inFixedStep = false;
};

// Reads the current World's clocks; zero when no World is current.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
double time();
double unscaledTime();
float timeScale();
void SetTimeScale(float scale);
float fixedDeltaTime();
uint64_t frameCount();
}  // namespace Time

}  // namespace eng
