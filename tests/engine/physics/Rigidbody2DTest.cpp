/*
 * Drives bodies through a fresh harness frame by frame, then compares where they ended with
 * velocity times simulated time. Time scale, the simulated flag and the enabled state each decide
 * whether a body moves, and a child transform follows its body.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "support/Harness.h"

using namespace eng;

// Bodies move by velocity x fixed dt, and only inside physics steps (0.02 s of scaled time).
TEST(Rigidbody2D, MovesOnlyInFixedSteps) {
    struct Case {
        const char* what;
        float timeScale;
        bool simulated;
        int frames;  // of 0.01 s
        float x;
    };
    // At half speed, 100 frames of 0.01 s make 0.5 s of scaled time, so velocity 1 ends at x =
    // 0.5.
    const Case cases[] = {
        {"no step yet after half a step", 1, true, 1, 0.0f},
        {"one step", 1, true, 2, 0.02f},
        {"one second", 1, true, 100, 1.0f},
        {"half speed", 0.5f, true, 100, 0.5f},
        {"paused", 0, true, 100, 0.0f},
        {"not simulated", 1, false, 100, 0.0f},
    };
    for (const auto& tc : cases) {
        test::Harness h(0.01f);
        h.world().time().timeScale = tc.timeScale;
        auto* body = h.Make<Rigidbody2D>("body");
        body->SetVelocity({1, 0});
        body->SetSimulated(tc.simulated);
        h.StepFrames(tc.frames);
        EXPECT_NEAR(body->position().x, tc.x, 1e-4f) << tc.what;
    }
}

TEST(Rigidbody2D, StopsWhenDisabledAndMovesChildrenWithIt) {
    test::Harness h(0.02f);
    auto* body = h.Make<Rigidbody2D>("body");
    body->SetVelocity({0, 2});
    auto* child = h.world().CreateObject("child", body->transform());
    child->transform()->SetLocalPosition({1, 0});
    h.StepFrames(5);
    // Five steps of 0.02 s at speed 2 give 0.2; the child's own local y is 0.
    EXPECT_NEAR(child->transform()->position().y, 0.2f, 1e-5f);
    body->SetEnabled(false);
    h.StepFrames(5);
    EXPECT_NEAR(body->position().y, 0.2f, 1e-5f);
}
