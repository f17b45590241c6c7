#pragma once
#include "engine/base/Vec2.h"

namespace eng::Mathf {

inline constexpr float Epsilon = 1.175494351e-38f;  // smallest normal float

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

// t is clamped to 0..1; LerpUnclamped extrapolates.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }

// Moves current towards target by at most maxDelta and lands exactly on it: never overshoots.
// A negative maxDelta moves away from the target.
float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta);

// Critically damped spring towards target. velocity is carried between calls by the caller;
// the result reaches the target in roughly smoothTime seconds, never faster than maxSpeed, and
// never overshoots. deltaTime <= 0 leaves current and velocity as they are (paused game).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);

// Point of the quadratic Bezier curve p0 -> p2 pulled towards control point p1; t clamped to 0..1.
constexpr Vec2 Bezier(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    t = Clamp01(t);
    float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

// Mirror image across the y axis: (x, y) -> (-x, y). The two sides of a versus board are mirrors.
constexpr Vec2 MirrorX(Vec2 v) { return {-v.x, v.y}; }

// Integer division that truncates toward zero (-7 / 2 == -3), as C++ '/' does; spelled out so
// that game rules written as "divide and drop the fraction" read the same for negative numbers.
// Division by zero yields 0 instead of a crash.
constexpr int TruncDiv(int a, int b) { return b == 0 ? 0 : a / b; }
// Drops the fraction toward zero: 22.5 -> 22, -22.5 -> -22 (saturates outside the int range).
int TruncToInt(float v);

// Equal within a small relative tolerance (for values that went through float arithmetic).
bool Approximately(float a, float b);

}  // namespace eng::Mathf
