#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/FontCache.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureCache.h"
#include "plants/PlantBase.h"
#include "support/Harness.h"
#include "tools/BattleScene.h"

// What the software renderer keeps stays within its stated limits (docs/engine-render.md,
// "What the software renderer keeps"): idle scratch targets go, a long battle does not grow.
namespace {

const std::string kFixtures = std::string(LAWN_SOURCE_ASSETS) + "/../tests/fixtures/render/";

struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Canvas(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Canvas() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    bool Same(const Canvas& o) const {
        for (int y = 0; y < surface->h; ++y)
            if (std::memcmp(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch,
                            static_cast<const Uint8*>(o.surface->pixels) + y * o.surface->pitch,
                            static_cast<size_t>(surface->w) * 4) != 0)
                return false;
        return true;
    }
};

class RenderMemoryTest : public ::testing::Test {
protected:
    test::Harness h;
    void SetUp() override { setenv("LAWN_RASTER_THREADS", "2", 1); }
    void TearDown() override { unsetenv("LAWN_RASTER_THREADS"); }

    void Draw(eng::SdlBackend& backend, int w, int hgt) {
        auto& rs = h.world().Service<eng::RenderSystem>();
        h.world().Step(0.02f);
        rs.SetScreenSize({static_cast<float>(w), static_cast<float>(hgt)});
        backend.Draw(rs.BuildDrawList(h.world()), rs);
    }

    // A camera over a white backdrop, a green picture seen only inside a disc mask, and a point
    // lamp: a scene that needs the masks' and the lights' scratch planes.
    struct Masked {
        eng::SpriteRenderer* inside;
        eng::SpriteMask* mask;
        eng::Light2D* lamp;
    };
    Masked MaskedScene(eng::Vec2 maskAt, eng::Vec2 lampAt) {
        h.world().CreateObject("Main Camera")->AddComponent<eng::Camera>();
        auto* back = h.world().CreateObject("back")->AddComponent<eng::SpriteRenderer>();
        back->SetSprite({kFixtures + "white.svg", {30, 14}, {0.5f, 0.5f}});
        back->SetSortingOrder(-100);
        auto* inside = h.world().CreateObject("inside")->AddComponent<eng::SpriteRenderer>();
        inside->SetSprite({kFixtures + "green.svg", {2, 2}, {0.5f, 0.5f}});
        inside->SetSortingOrder(600);
        inside->SetMaskInteraction(eng::MaskInteraction::VisibleInsideMask);
        auto* mask = h.world().CreateObject("mask")->AddComponent<eng::SpriteMask>();
        mask->SetSprite({kFixtures + "disc.svg", {1.2f, 1.2f}, {0.5f, 0.5f}});
        mask->transform()->SetPosition(maskAt);
        mask->SetRange(500, 600);
        auto* lamp = h.Make<eng::Light2D>("PointLight");
        lamp->transform()->SetPosition(lampAt);
        lamp->SetOuterRadius(2.0f);
        return {inside, mask, lamp};
    }
};

// Masks and a point light use five scratch targets; once nothing needs them they go within
// kIdleFrames drawn frames (the baking target too), leaving the output's plane, and when they
// are needed again the frame is what a renderer that never let them go draws.
TEST_F(RenderMemoryTest, IdleScratchTargetsGoAndComeBackExact) {
    constexpr int kW = 320, kH = 180;
    const size_t plane = size_t(kW) * kH * 4;
    const Masked scene = MaskedScene({0.6f, 0}, {3, -1});
    auto* inside = scene.inside;
    auto* mask = scene.mask;
    auto* lamp = scene.lamp;
    auto* night = h.Make<eng::Light2D>("GlobalLight");
    night->SetKind(eng::Light2D::Kind::Global);
    night->SetIntensity(0.5f);

    Canvas kept(kW, kH), steady(kW, kH);
    ASSERT_NE(kept.renderer, nullptr);
    ASSERT_NE(steady.renderer, nullptr);
    eng::SdlBackend backend(kept.renderer, true);
    ASSERT_TRUE(backend.raster());
    Draw(backend, kW, kH);
    const eng::ScratchTargets& targets = backend.painter().targets();
    EXPECT_TRUE(targets.holds(eng::Target::LightMap));
    EXPECT_TRUE(targets.holds(eng::Target::Mask));
    EXPECT_GT(targets.planeBytes(), 3 * plane);

    inside->gameObject()->SetActive(false);
    mask->gameObject()->SetActive(false);
    lamp->gameObject()->SetActive(false);
    for (unsigned long f = 0; f <= eng::ScratchTargets::kIdleFrames + 1; ++f) Draw(backend, kW, kH);
    EXPECT_EQ(targets.planeBytes(), plane) << "only the output's plane is left";
    EXPECT_FALSE(targets.holds(eng::Target::Mask));
    EXPECT_EQ(backend.painter().baked().scratchBytes(), 0u) << "nothing baked for a while: its target goes";

    inside->gameObject()->SetActive(true);
    mask->gameObject()->SetActive(true);
    lamp->gameObject()->SetActive(true);
    Draw(backend, kW, kH);
    eng::SdlBackend fresh(steady.renderer, true);
    auto& rs = h.world().Service<eng::RenderSystem>();
    fresh.Draw(rs.BuildDrawList(h.world()), rs);
    EXPECT_TRUE(kept.Same(steady)) << "targets made again draw the same pixels";
    EXPECT_TRUE(targets.holds(eng::Target::Mask));
}

// A scene change (a battle left for the menu): once the new scene has been drawn for
// kSceneSettleFrames frames, what none of those frames drew goes (the old scene's art, its masks'
// and lights' planes), long before the usual idle times; what the new scene drew, even first
// late in that second, stays; the old scene shown again draws what it drew before.
TEST_F(RenderMemoryTest, WhatANewSceneDoesNotDrawGoesOnceItSettles) {
    constexpr int kW = 320, kH = 180;
    const size_t plane = size_t(kW) * kH * 4;
    const Masked scene = MaskedScene({0, 0}, {0, 0});
    auto* old = scene.inside;
    auto* mask = scene.mask;
    auto* lamp = scene.lamp;
    auto* later = h.world().CreateObject("later")->AddComponent<eng::SpriteRenderer>();
    later->SetSprite({kFixtures + "red.svg", {2, 2}, {0.5f, 0.5f}});
    later->transform()->SetPosition({-3, 0});
    later->gameObject()->SetActive(false);
    // Words of each scene at their own size: the old scene's size loses its font handle.
    auto words = [&](const char* name, int size, bool on) {
        auto* t = h.world().CreateObject(name)->AddComponent<eng::TextMesh>();
        t->SetText("关卡 1-1");
        t->SetFontSize(size);
        t->gameObject()->SetActive(on);
        return t;
    };
    auto* oldWords = words("old words", 70, true);
    auto* newWords = words("new words", 40, false);

    Canvas canvas(kW, kH), fresh(kW, kH);
    ASSERT_NE(canvas.renderer, nullptr);
    ASSERT_NE(fresh.renderer, nullptr);
    eng::SdlBackend backend(canvas.renderer, true);
    eng::FontCache& fonts = eng::FontCache::Get();
    fonts.CloseSizesUnusedSince(fonts.useMark());  // none of another test's
    for (int f = 0; f < 3; ++f) Draw(backend, kW, kH);
    const eng::ScratchTargets& targets = backend.painter().targets();
    const size_t oldScene = backend.textures().size();
    const size_t oldSizes = fonts.drawnSizes();
    ASSERT_GE(oldSizes, 1u);
    ASSERT_GE(oldScene, 3u);  // the backdrop, the masked picture and the mask's
    ASSERT_GT(targets.planeBytes(), plane);

    old->gameObject()->SetActive(false);
    mask->gameObject()->SetActive(false);
    lamp->gameObject()->SetActive(false);
    oldWords->gameObject()->SetActive(false);
    newWords->gameObject()->SetActive(true);
    backend.SceneChanged();
    for (unsigned long f = 1; f < eng::SdlBackend::kSceneSettleFrames; ++f) {
        if (f == eng::SdlBackend::kSceneSettleFrames / 2) later->gameObject()->SetActive(true);
        Draw(backend, kW, kH);
    }
    EXPECT_EQ(backend.textures().size(), oldScene + 1) << "nothing goes before the new scene settled";
    const size_t bothSizes = fonts.drawnSizes();
    ASSERT_GT(bothSizes, oldSizes);
    ASSERT_GT(backend.painter().baked().scratchBytes(), 0u) << "the test needs a bake within the second";
    Draw(backend, kW, kH);
    EXPECT_EQ(backend.textures().size(), 2u) << "the backdrop and the picture the new scene showed late stay";
    EXPECT_EQ(targets.planeBytes(), plane) << "only the output's plane is left";
    EXPECT_EQ(backend.painter().baked().scratchBytes(), 0u)
        << "baked late in the second, and made again when next baked";
    EXPECT_EQ(fonts.drawnSizes(), bothSizes - oldSizes) << "only the new scene's sizes keep a font handle";
    static_assert(eng::SdlBackend::kSceneSettleFrames < eng::ScratchTargets::kIdleFrames);

    old->gameObject()->SetActive(true);
    mask->gameObject()->SetActive(true);
    lamp->gameObject()->SetActive(true);
    oldWords->gameObject()->SetActive(true);
    Draw(backend, kW, kH);
    eng::SdlBackend other(fresh.renderer, true);
    auto& rs = h.world().Service<eng::RenderSystem>();
    other.Draw(rs.BuildDrawList(h.world()), rs);
    EXPECT_TRUE(canvas.Same(fresh)) << "the old scene shown again draws as before";
}

// The heavy battle drawn for many frames with zombies walking in, eating and peas flying: after
// every frame the baked pictures are within the larger of their budget for the output size and
// what that frame used, the art within its budget, and once every picture of the battle has
// been shown the baked pictures no longer grow; the scratch of baking stays small.
TEST_F(RenderMemoryTest, LongBattleStaysWithinLimits) {
    constexpr int kW = 640, kH = 360;
    battle::Scene scene(h.world(), 1);
    scene.plants->PlantInvincible = true;
    scene.zombies->ZombieInvincible = true;
    const PlantType kinds[] = {PlantType::SunFlower, PlantType::PeaShooter, PlantType::SnowPea,
                               PlantType::Repeater, PlantType::WallNut};
    for (int lane = 0; lane < 5; ++lane)
        for (int col = 0; col < 7; ++col) scene.Plant(kinds[(col + lane) % 5], scene.Cell(0, col, lane));
    for (int i = 0; i < 20; ++i) scene.Zombie(0, i % 5, 3.0f + 0.2f * i);
    Canvas canvas(kW, kH);
    ASSERT_NE(canvas.renderer, nullptr);
    eng::SdlBackend backend(canvas.renderer, true);
    ASSERT_TRUE(backend.raster());
    const eng::BakeCache& baked = backend.painter().baked();
    const size_t plane = size_t(kW) * kH * 4;
    size_t bakedMiddle = 0, bakedLate = 0;
    constexpr int kFrames = 600;
    for (int f = 0; f < kFrames; ++f) {
        Draw(backend, kW, kH);
        ASSERT_LE(baked.bytes(), std::max(baked.budgetBytes(), baked.usedBytes())) << "frame " << f;
        ASSERT_LE(baked.scratchBytes(), 3 * eng::BakeCache::kScratchKeepPixels * 4) << "frame " << f;
        ASSERT_LE(backend.painter().targets().planeBytes(), size_t(eng::Target::Count) * plane);
        ASSERT_LE(backend.textures().bytes(), eng::TextureCache::kBudget) << "frame " << f;
        if (f >= kFrames / 3 && f < 2 * kFrames / 3) bakedMiddle = std::max(bakedMiddle, baked.bytes());
        if (f >= 2 * kFrames / 3) bakedLate = std::max(bakedLate, baked.bytes());
    }
    // New poses still come as zombies reach the plants and eat; a few per cent, not a store that grows.
    EXPECT_LE(bakedLate, bakedMiddle + bakedMiddle / 10) << "the baked pictures grew over the battle";
}

}  // namespace
