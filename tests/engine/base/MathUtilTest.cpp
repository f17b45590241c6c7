/*
 * Steps the Mathf helpers the way a game loop would and checks both the end result and the path
 * towards it. The smoothing tests pass a velocity variable by reference from one call to the next,
 * so a value and its velocity form one state and must stay paired. Checks are exact where a helper
 * has to land on a target or return an endpoint, and use a tolerance where it only approaches one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/MathUtil.h"

using namespace eng;

namespace {
struct DampCase {
    float start, target, smoothTime, maxSpeed, dt;
};
}  // namespace

TEST(MathUtil, SmoothDampConvergesWithoutOvershootAndRespectsMaxSpeed) {
    const DampCase cases[] = {
        {0.0f, 10.0f, 0.3f, 1000.0f, 0.02f},
        {5.0f, -3.0f, 0.1f, 1000.0f, 0.01f},
        {0.0f, 10.0f, 0.3f, 4.0f, 0.02f},    // limited by maxSpeed
        {0.0f, 1.0f, 0.05f, 1000.0f, 0.2f},  // step much longer than smoothTime
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target << " dt " << c.dt);
        float x = c.start, v = 0.0f;
        // Multiplying by the direction of travel lets one pair of bounds serve rising and falling
        // cases. For 5 -> -3 it is -1, so a value of -3.5 gives (-0.5) * -1 = 0.5 and counts as
        // overshoot.
        const float dir = c.target > c.start ? 1.0f : -1.0f;
        for (int i = 0; i < 2000; ++i) {
            float next = Mathf::SmoothDamp(x, c.target, v, c.smoothTime, c.maxSpeed, c.dt);
            EXPECT_LE((next - c.target) * dir, 1e-5f) << "overshoot at step " << i;
            EXPECT_GE((next - x) * dir, -1e-6f) << "moved backwards at step " << i;
            EXPECT_LE(std::fabs(next - x), c.maxSpeed * c.dt * 1.01f + 1e-5f);
            x = next;
        }
        // The speed-limited case needs at least 10 / 4 = 2.5 s, or 125 steps of 0.02, so 2000
        // steps leave ample time to settle.
        EXPECT_NEAR(x, c.target, 1e-3f);
    }
}

TEST(MathUtil, SmoothDampVec2ConvergesAndPauseKeepsState) {
    Vec2 p{0, 0}, v{};
    for (int i = 0; i < 500; ++i) p = Mathf::SmoothDamp(p, Vec2{3, -4}, v, 0.2f, 1e6f, 0.02f);
    EXPECT_NEAR(p.x, 3.0f, 1e-3f);
    EXPECT_NEAR(p.y, -4.0f, 1e-3f);

    // Paused (dt 0): neither the value nor the carried velocity changes, and nothing is NaN.
    Vec2 q{1, 1}, qv{2, 0};
    Vec2 r = Mathf::SmoothDamp(q, Vec2{5, 5}, qv, 0.2f, 10.0f, 0.0f);
    EXPECT_EQ(r, q);
    EXPECT_EQ(qv, (Vec2{2, 0}));
    float f = 1.0f, fv = 0.0f;
    // Already at the target with no time passing, a velocity worked out as distance over dt would
    // be 0 / 0, hence the NaN check on fv.
    EXPECT_EQ(Mathf::SmoothDamp(f, 1.0f, fv, 0.2f, 10.0f, 0.0f), 1.0f);
    EXPECT_FALSE(std::isnan(fv));
}

TEST(MathUtil, MoveTowardsLandsExactlyAndNeverOvershoots) {
    struct Case {
        float from, to, step;
        int steps;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 0.3f, 4}, {2.0f, -1.0f, 1.0f, 3}, {0.0f, 0.1f, 0.1f, 1}, {5.0f, 5.0f, 1.0f, 0}};
    for (const auto& c : cases) {
        float x = c.from;
        int n = 0;
        // The loop ends only on exact equality; the limit of 100 turns a helper that never lands
        // into a failure instead of a hang.
        while (x != c.to && n < 100) {
            x = Mathf::MoveTowards(x, c.to, c.step);
            ++n;
        }
        EXPECT_EQ(x, c.to);
        EXPECT_EQ(n, c.steps) << c.from << " -> " << c.to;
    }
    Vec2 p{0, 0};
    int n = 0;
    while (p != Vec2{3, 4} && n < 100) {
        p = Mathf::MoveTowards(p, Vec2{3, 4}, 0.7f);
        ++n;
    }
    EXPECT_EQ(p, (Vec2{3, 4}));  // exact, not "near"
    EXPECT_EQ(n, 8);             // 5 / 0.7 rounded up
}

TEST(MathUtil, BezierLerpClampAndMirror) {
    Vec2 a{0, 0}, ctrl{1, 2}, b{2, 0};
    EXPECT_EQ(Mathf::Bezier(a, ctrl, b, 0.0f), a);
    EXPECT_EQ(Mathf::Bezier(a, ctrl, b, 1.0f), b);
    // At t 0.5 the weights are 0.25, 0.5 and 0.25, so x is 0.5 + 0.5 = 1 and y is 0.5 * 2 = 1.
    EXPECT_EQ(Mathf::Bezier(a, ctrl, b, 0.5f), (Vec2{1, 1}));
    EXPECT_EQ(Mathf::Bezier(a, ctrl, b, -3.0f), a);  // t clamped
    EXPECT_EQ(Mathf::Bezier(a, ctrl, b, 7.0f), b);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::MirrorX(Vec2{1.5f, -2}), (Vec2{-1.5f, -2}));
    EXPECT_EQ(Vec2(0.000005f, 0).Normalized(), Vec2{});
}

TEST(MathUtil, IntegerDivisionAndTruncationGoTowardZero) {
    struct Case {
        int a, b, q;
    };
    // Rounding down would give -4 for -7 / 2. A zero divisor yields 0 instead of trapping.
    for (auto c : {Case{7, 2, 3}, Case{-7, 2, -3}, Case{7, -2, -3}, Case{-7, -2, 3}, Case{5, 0, 0}})
        EXPECT_EQ(Mathf::TruncDiv(c.a, c.b), c.q) << c.a << " / " << c.b;
    EXPECT_EQ(Mathf::TruncToInt(15 * 1.5f), 22);
    EXPECT_EQ(Mathf::TruncToInt(-22.5f), -22);
    // Out-of-range floats saturate and NaN becomes 0, since a plain cast of either is undefined in
    // C++.
    EXPECT_EQ(Mathf::TruncToInt(1e20f), 2147483647);
    EXPECT_EQ(Mathf::TruncToInt(std::nanf("")), 0);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}
