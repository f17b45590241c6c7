/*
 * Checks the battle camera: gliding, the pan at level start, switching yards and shaking. Each
 * move ends on an exact position, and CurrMap follows the yard under the camera. The moves exclude
 * or end one another: a glide blocks a yard switch, and a yard switch ends a shake. The tests step
 * time past the end of a move and then read position and flags.
 */
#include <gtest/gtest.h>

#include "../board/YardFixture.h"

using test::YardFixture;

TEST(CameraControl, GlideEndsExactlyOnTargetWithOneCallback) {
    YardFixture f;
    f.Build();
    f.cam->SetPosition(0, -30);
    EXPECT_EQ(f.cam->CurrMap.Get(), nullptr) << "the start scene lies on no yard";
    int calls = 0;
    // The target lies 21.3 away in x only. The extra second at the end shows that the callback
    // does not come again.
    f.cam->MoveTo({21.3f, -30.0f}, [&] { ++calls; });
    EXPECT_TRUE(f.cam->isMoving());
    f.h.StepSeconds(5.0f);
    EXPECT_FALSE(f.cam->isMoving());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(f.cam->transform()->position(), (eng::Vec2{21.3f, -30.0f}));
    EXPECT_EQ(f.cam->transform()->z(), -10.0f);
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST(CameraControl, LevelStartPansRightThenBack) {
    YardFixture f;
    MapBase* yard = f.Build();
    std::vector<std::string> steps;
    f.cam->MoveForLVStart([&] { steps.push_back("out"); });
    EXPECT_EQ(f.cam->CurrMap.Get(), yard);
    // The camera jumps to the left end at once, before the wait, so the pan has a fixed start
    // wherever the camera was.
    EXPECT_EQ(f.cam->transform()->position(), (eng::Vec2{-3.5f, 0}));
    f.h.StepSeconds(0.55f);
    EXPECT_EQ(f.cam->transform()->position().x, -3.5f) << "waits 0.6 s first";
    f.h.StepSeconds(6.0f);
    EXPECT_EQ(f.cam->transform()->position(), (eng::Vec2{3.5f, 0}));
    f.cam->MoveBackForLVStart([&] { steps.push_back("back"); });
    f.h.StepSeconds(6.0f);
    EXPECT_EQ(f.cam->transform()->position(), (eng::Vec2{-3.5f, 0}));
    EXPECT_EQ(steps, (std::vector<std::string>{"out", "back"}));
}

TEST(CameraControl, GoOtherYardRefusesUnknownYardsAndGlides) {
    YardFixture f;
    f.Build(2);
    f.cam->SetPosition(1.5f, 0);
    f.sky->clickedSunNum = 4;
    EXPECT_FALSE(f.cam->GoOtherYard(2));
    EXPECT_FALSE(f.cam->GoOtherYard(-1));
    f.cam->MoveTo({2.0f, 0});
    EXPECT_FALSE(f.cam->GoOtherYard(1)) << "refused during a glide";
    // None of the three refusals may move the camera or clear the count of clicked suns; only a
    // switch that succeeds resets it.
    EXPECT_EQ(f.cam->transform()->position(), (eng::Vec2{1.5f, 0}));
    EXPECT_EQ(f.sky->clickedSunNum, 4);
    f.h.StepSeconds(5.0f);
    ASSERT_TRUE(f.cam->GoOtherYard(1));
    // The switch keeps x and moves y by the distance between yards: (2, 0) becomes (2, 30).
    EXPECT_EQ(f.cam->transform()->position(), (eng::Vec2{2.0f, 30.0f}));
    EXPECT_EQ(f.cam->CurrMap.Get(), f.maps->GetMap(1));
    EXPECT_EQ(f.sky->clickedSunNum, 0);
}

TEST(CameraControl, ShakeOnlyOnTheShownYardOnceAtATimeAndReturns) {
    YardFixture f;
    f.Build(2);
    f.cam->SetPosition(0, 0);
    f.cam->ShakeCamera({0, 30});
    EXPECT_FALSE(f.cam->isShaking()) << "a blast on another yard";
    f.cam->ShakeCamera({1, 1});
    ASSERT_TRUE(f.cam->isShaking());
    eng::RoutineHandle first = f.cam->ShakeCoroutine;
    f.h.StepFrames(2);
    // A second blast during a shake keeps the running routine. Starting another from the shifted
    // position could leave the camera off its place.
    f.cam->ShakeCamera({1, 1});
    EXPECT_EQ(f.cam->ShakeCoroutine, first) << "no second shake";
    EXPECT_GT(f.cam->transform()->position().y, 0.0f);
    f.h.StepSeconds(0.5f);
    EXPECT_FALSE(f.cam->isShaking());
    EXPECT_NEAR(f.cam->transform()->position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(f.cam->transform()->position().y, 0.0f, 1e-5f);

    // A yard switch ends a shake; the next blast shakes again.
    f.cam->ShakeCamera({1, 1});
    ASSERT_TRUE(f.cam->GoOtherYard(1));
    EXPECT_FALSE(f.cam->isShaking());
    // The point (1, 31) lies on the second yard, the one now shown, so this blast counts.
    f.cam->ShakeCamera({1, 31});
    EXPECT_TRUE(f.cam->isShaking());
}
