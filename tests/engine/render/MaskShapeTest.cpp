#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

namespace {

const std::string kFixtures = std::string(LAWN_SOURCE_ASSETS) + "/../tests/fixtures/render/";

// A mask hides by its shape only, whatever colours its picture has: a dark disc over a sprite
// that shows outside masks lets the backdrop through inside the disc and the sprite around it.
TEST(MaskShapeTest, DarkMaskPictureHidesByShapeOnly) {
    test::Harness h;
    h.world().CreateObject("Main Camera")->AddComponent<eng::Camera>();
    auto sprite = [&](const char* file, int order) {
        auto* r = h.world().CreateObject(file)->AddComponent<eng::SpriteRenderer>();
        r->SetSprite({kFixtures + file, {4, 4}, {0.5f, 0.5f}});
        r->SetSortingOrder(order);
        return r;
    };
    sprite("green.svg", 0);
    sprite("red.svg", 10)->SetMaskInteraction(eng::MaskInteraction::VisibleOutsideMask);
    auto* mask = h.world().CreateObject("mask")->AddComponent<eng::SpriteMask>();
    mask->SetSprite({kFixtures + "dark-disc.svg", {2, 2}, {0.5f, 0.5f}});
    mask->SetRange(5, 10);

    SDL_Surface* shot = eng::Screenshot::RenderWorld(h.world(), 480, 270);
    ASSERT_NE(shot, nullptr);
    // 22.5 pixels a unit, the origin at the centre.
    EXPECT_EQ(eng::Screenshot::PixelAt(shot, 240, 135) & 0xffffffu, 0x00ff00u) << "backdrop inside the mask";
    EXPECT_EQ(eng::Screenshot::PixelAt(shot, 240 + 34, 135) & 0xffffffu, 0xff0000u) << "sprite beyond it";
    SDL_FreeSurface(shot);
}

}  // namespace
