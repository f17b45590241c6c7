/*
 * Checks the MyTool helpers: first plain vector maths that needs no world, then the random choice
 * and the pointer query inside a harness. The pointer query is asked one stepped frame after each
 * pointer move.
 */
#include <gtest/gtest.h>

#include "core/MyTool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"

TEST(MyTool, BezierClampsAndLobApex) {
    eng::Vec2 s{0, 0}, m{1, 2}, e{2, 0};
    EXPECT_EQ(MyTool::Bezier(-1, s, m, e), s);
    EXPECT_EQ(MyTool::Bezier(2, s, m, e), e);
    // A quadratic curve at 0.5 weighs its points 1/4, 1/2 and 1/4, so x = 0.5 + 0.5 = 1 and y = 2
    // / 2 = 1.
    EXPECT_EQ(MyTool::Bezier(0.5f, s, m, e), eng::Vec2(1, 1));
    struct Case {
        eng::Vec2 a, b, apex;
    };
    for (Case c : {Case{{0, 0}, {2, 0}, {1, 6.5f}}, Case{{0, 0}, {10, 0}, {5, 10}}})
        EXPECT_EQ(MyTool::GetMiddlePosition(c.a, c.b), c.apex);
    EXPECT_EQ(MyTool::ReverseX({1, 2}), eng::Vec2(-1, 2));
}

TEST(MyTool, RandomOneRunsExactlyOne) {
    test::Harness h;
    int runs = 0;
    MyTool::RandomOne({[&] { ++runs; }});
    EXPECT_EQ(runs, 1);
    int a = 0, b = 0;
    for (int i = 0; i < 200; ++i) MyTool::RandomOne({[&] { ++a; }, [&] { ++b; }});
    // The exact sum shows one action per call; the loose bounds of 50 leave a fair choice, near
    // 100 each, ample room for chance.
    EXPECT_EQ(a + b, 200);
    EXPECT_GT(a, 50);
    EXPECT_GT(b, 50);
    MyTool::RandomOne({});  // nothing to run, no crash
}

TEST(MyTool, IsPointerOverUiFollowsTheInterfaceUnderThePointer) {
    test::Harness h;
    EXPECT_FALSE(MyTool::IsPointerOverUi());
    auto* canvas = h.world().CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    auto* img = h.world().CreateObject("Panel", canvas->transform())->AddComponent<eng::Image>();
    img->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300});  // the screen centre
    h.PointerMove({960, 540});
    h.StepFrames(1);
    EXPECT_TRUE(MyTool::IsPointerOverUi());
    h.PointerMove({20, 20});
    h.StepFrames(1);
    EXPECT_FALSE(MyTool::IsPointerOverUi());
}
