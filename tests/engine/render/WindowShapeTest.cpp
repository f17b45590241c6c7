/*
 * Checks that the camera's view, the canvas layout and the drawn picture agree when the window
 * changes shape. The fixture builds a world with a camera, and the tests feed it window sizes
 * through the render system, then compare what the conversions return. The first test covers the
 * camera's arithmetic, the second sends pointer input to widgets, and the third reads pixels from
 * a rendered picture. The size has to be set before a conversion is read, since the results depend
 * on it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"
#include "support/PointerLog.h"

namespace {

using eng::Vec2;

const std::string kFixtures = std::string(LAWN_SOURCE_ASSETS) + "/../tests/fixtures/render/";

// From a 4:3 tablet to a 21:9 phone held sideways.
struct Shape {
    int w, h;
};
// Both 16:9 and 4:3 appear at two sizes, so a change of scale is tested apart from a change of
// shape.
const Shape kShapes[] = {{1920, 1080}, {1280, 720}, {1024, 768}, {1920, 886}, {2520, 1080}, {800, 600}};

class WindowShapeTest : public ::testing::Test {
protected:
    test::Harness h;
    // Owned by the world inside h, so it must not be deleted here.
    eng::Camera* cam = nullptr;
    void SetUp() override {
        cam = h.world().CreateObject("Main Camera")->AddComponent<eng::Camera>();
        // Off the origin on both axes, so a conversion that ignores the camera's position fails.
        cam->transform()->SetPosition({3.0f, -2.0f});
    }
    void Resize(const Shape& s) {
        h.world().Service<eng::RenderSystem>().SetScreenSize(
            {static_cast<float>(s.w), static_cast<float>(s.h)});
    }
};

TEST_F(WindowShapeTest, CameraShowsTheWholeDesignViewAtEveryShape) {
    // Half extents, not full size: about 10.667 by 6 world units.
    const Vec2 design{6.0f * 16.0f / 9.0f, 6.0f};
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        Resize(s);
        // At 1024x768 the width binds: half.x stays 10.667 and half.y grows to 10.667 * 768 / 1024
        // = 8. At 2520x1080 the height binds: half.y stays 6 and half.x grows to 14.
        Vec2 half = cam->halfExtents();
        EXPECT_GE(half.x, design.x - 1e-3f);
        EXPECT_GE(half.y, design.y - 1e-3f);
        // Fit, not more: one side is the design's own.
        EXPECT_NEAR(std::min(half.x - design.x, half.y - design.y), 0.0f, 1e-3f);
        // The window's corners are the view's corners; conversions run both ways.
        Vec2 topLeft = cam->ScreenToWorld({0, 0});
        Vec2 bottomRight = cam->ScreenToWorld({static_cast<float>(s.w), static_cast<float>(s.h)});
        EXPECT_NEAR(topLeft.x, 3.0f - half.x, 1e-3f);
        EXPECT_NEAR(topLeft.y, -2.0f + half.y, 1e-3f);
        EXPECT_NEAR(bottomRight.x, 3.0f + half.x, 1e-3f);
        EXPECT_NEAR(bottomRight.y, -2.0f - half.y, 1e-3f);
        // Off centre by different amounts on each axis, so a swapped or mirrored axis can't cancel
        // out.
        Vec2 p{s.w * 0.3f, s.h * 0.8f};
        Vec2 back = cam->WorldToScreen(cam->ScreenToWorld(p));
        EXPECT_NEAR(back.x, p.x, 1e-2f);
        EXPECT_NEAR(back.y, p.y, 1e-2f);
        // For 1024x768 this is 48 pixels a unit * 2 * 8 = 768.
        EXPECT_NEAR(cam->pixelsPerUnit() * 2.0f * half.y, static_cast<float>(s.h), 1e-2f);
    }
}

TEST_F(WindowShapeTest, CanvasWidgetsAtTheReferenceCornersAreOnScreenAndHitAtEveryShape) {
    eng::GameObject* canvas = h.world().CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    // Centre-anchored widgets at the reference layout's four corners.
    std::vector<test::PointerLog*> logs;
    // A 40-unit widget centred at 930, 510 reaches 950, 530, just within the reference half size
    // of 960 by 540.
    for (Vec2 at : {Vec2{-930, -510}, Vec2{930, -510}, Vec2{-930, 510}, Vec2{930, 510}}) {
        auto* obj = h.world().CreateObject("Widget", canvas->transform());
        auto* img = obj->AddComponent<eng::Image>();
        img->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, at, {40, 40});
        logs.push_back(obj->AddComponent<test::PointerLog>());
    }
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        Resize(s);
        for (test::PointerLog* log : logs) {
            // The logs outlive each pass over the shapes, so calls from the previous size must go
            // first.
            log->calls.clear();
            Vec2 p = log->gameObject()->GetComponent<eng::RectTransform>()->ScreenPosition();
            EXPECT_GE(p.x, 0.0f);
            EXPECT_LE(p.x, static_cast<float>(s.w));
            EXPECT_GE(p.y, 0.0f);
            EXPECT_LE(p.y, static_cast<float>(s.h));
            h.Click(p);
            // Moving off the window takes the pointer away from this widget before the record is
            // compared and the next one is clicked.
            h.PointerMove({-100, -100});
            h.StepFrames(1);
            EXPECT_EQ(log->calls, "EDUCX");
        }
    }
}

// The drawing backend places the world and the interface the way the camera and the canvas
// convert: a sprite at a corner of the design view and an image at a corner of the reference
// layout are on screen where the conversions say, at every shape.
TEST_F(WindowShapeTest, DrawnPicturesSitWhereTheConversionsPutThem) {
    auto* sprite = h.world().CreateObject("Corner")->AddComponent<eng::SpriteRenderer>();
    // The pivot is the top-left corner, so the sprite extends right and down from its position,
    // into the design view.
    sprite->SetSprite({kFixtures + "red.svg", {0.6f, 0.6f}, {0.0f, 1.0f}});
    const Vec2 designTopLeft{3.0f - 6.0f * 16.0f / 9.0f, -2.0f + 6.0f};
    sprite->transform()->SetPosition(designTopLeft);
    eng::GameObject* canvas = h.world().CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    auto* img = h.world().CreateObject("Widget", canvas->transform())->AddComponent<eng::Image>();
    img->SetSprite(kFixtures + "blue.svg");
    // The pivot is the bottom-right corner, placed on the reference layout's own corner, so the
    // image extends left and up.
    img->rectTransform()->Set({0.5f, 0.5f}, {1.0f, 0.0f}, {960, -540}, {60, 60});
    // One shape narrower than 16:9 and one wider, so each axis gets spare room once.
    for (const Shape& s : {Shape{1024, 768}, Shape{2520, 1080}}) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        SDL_Surface* shot = eng::Screenshot::RenderWorld(h.world(), s.w, s.h);
        ASSERT_NE(shot, nullptr);
        Resize(s);  // the conversions at the size drawn
        // Half the sprite's size inward is its centre. At 1024x768 that is 10.367 units left of
        // the camera: 512 - 10.367 * 48 = 14.4 pixels.
        Vec2 corner = cam->WorldToScreen(designTopLeft + Vec2{0.3f, -0.3f});
        Vec2 widget = img->rectTransform()->ScreenPosition();
        float k = eng::Canvas::ScaleFactor({static_cast<float>(s.w), static_cast<float>(s.h)});
        unsigned red = eng::Screenshot::PixelAt(shot, static_cast<int>(corner.x), static_cast<int>(corner.y));
        // Window y runs down, so subtracting on both axes moves from the bottom-right pivot to the
        // image's centre; k turns 30 reference units into window pixels.
        unsigned blue = eng::Screenshot::PixelAt(shot, static_cast<int>(widget.x - 30 * k),
                                                 static_cast<int>(widget.y - 30 * k));
        EXPECT_GE(corner.x, 0.0f);
        // The pivot can land exactly on the right edge, so half a pixel is allowed for rounding.
        EXPECT_LT(widget.x, static_cast<float>(s.w) + 0.5f);
        // The mask drops alpha and compares colour alone.
        EXPECT_EQ(red & 0xffffffu, 0xff0000u) << std::hex << red;
        EXPECT_EQ(blue & 0xffffffu, 0x0000ffu) << std::hex << blue;
        SDL_FreeSurface(shot);
    }
}

}  // namespace
