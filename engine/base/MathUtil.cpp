/*
 * Steps floats and vectors toward a target, either by a bounded amount or along a damped spring,
 * and converts and compares floats with guards for edge values. It keeps no state: the spring's
 * velocity lives with the caller and must be passed back in on the next step.
 */
#include "engine/base/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace eng::Mathf {

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    Vec2 d = target - current;
    float dist = d.Length();
    // The zero test matters only for a negative maxDelta, where the first test fails and the
    // division below would give NaN.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

namespace {
// Factor of the critically damped spring over one step: a Taylor approximation of exp(-omega*dt)
// that stays stable for large steps.
float DampFactor(float omega, float dt) {
    // With x = 1 the result is 1 / 2.715 = 0.3683, close to exp(-1) = 0.3679.
    float x = omega * dt;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float exp = DampFactor(omega, deltaTime);
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Caps speed by shortening the pull: from 0 to 100 with smoothTime 0.5 and maxSpeed 20, change
    // becomes -10 and the spring aims at 10.
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot: land on the target and stop.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float exp = DampFactor(omega, deltaTime);
    Vec2 originalTarget = target;
    Vec2 change = current - target;
    float maxChange = maxSpeed * smoothTime;
    float sqrLen = change.SqrLength();
    // Scales the whole vector, since clamping each axis would bend the path.
    if (sqrLen > maxChange * maxChange) change = change / std::sqrt(sqrLen) * maxChange;
    target = current - change;
    Vec2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * exp;
    Vec2 output = target + (change + temp) * exp;
    // Passed the target this step: land on it and stop.
    if (Vec2::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = {};
    }
    return output;
}

int TruncToInt(float v) {
    // Out-of-range and NaN casts are undefined behaviour: saturate instead.
    if (std::isnan(v)) return 0;
    // A float cannot hold 2147483647 exactly, but a double can, so the limits compare correctly.
    double t = std::trunc(static_cast<double>(v));
    if (t >= 2147483647.0) return 2147483647;
    if (t <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(t);
}

bool Approximately(float a, float b) {
    // The Epsilon term makes two zeros equal; without it the strict comparison would be 0 < 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

}  // namespace eng::Mathf
