#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/Harness.h"

namespace {

const std::string kFixtures = std::string(LAWN_SOURCE_ASSETS) + "/../tests/fixtures/render/";
constexpr Uint32 kMagenta = 0xFFFF00FF;

// The World drawn by the software renderer into a surface that lives across frames, as the
// window's pixels do: a frame that is skipped (or clipped) leaves what was there.
class FrameSkipTest : public ::testing::Test {
protected:
    static constexpr int kW = 480, kH = 270;  // 22.5 pixels a world unit
    test::Harness h;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sw = nullptr;
    eng::RenderSystem* rs = nullptr;

    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        sw = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sw, nullptr);
        rs = &h.world().Service<eng::RenderSystem>();
        rs->UseSdlRenderer(sw);
        h.world().CreateObject("Main Camera")->AddComponent<eng::Camera>();
    }
    void TearDown() override {
        if (rs) rs->UseSdlRenderer(nullptr);
        if (sw) SDL_DestroyRenderer(sw);
        if (surface) SDL_FreeSurface(surface);
    }
    void Frame() {
        h.StepFrames(1);
        h.world().Draw();
        SDL_RenderFlush(sw);
    }
    Uint32& Px(int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x];
    }
    eng::SpriteRenderer* Sprite(const char* file, eng::Vec2 pos, eng::Vec2 size, int order) {
        auto* r = h.world().CreateObject(file)->AddComponent<eng::SpriteRenderer>();
        r->SetSprite({kFixtures + file, size, {0.5f, 0.5f}});
        r->transform()->SetPosition(pos);
        r->SetSortingOrder(order);
        return r;
    }
    eng::SpriteMask* Mask(eng::Vec2 pos, float diameter, int back, int front) {
        auto* m = h.world().CreateObject("mask")->AddComponent<eng::SpriteMask>();
        m->SetSprite({kFixtures + "disc.svg", {diameter, diameter}, {0.5f, 0.5f}});
        m->transform()->SetPosition(pos);
        m->SetRange(back, front);
        return m;
    }
    eng::TextMesh* Text(const char* s, eng::Vec2 pos) {
        auto* t = h.world().CreateObject("text")->AddComponent<eng::TextMesh>();
        t->SetText(s);
        t->SetFontSize(40);
        t->transform()->SetPosition(pos);
        return t;
    }
};

TEST_F(FrameSkipTest, UnchangedFramesAreNotDrawnAndEveryKindOfChangeIs) {
    auto* red = Sprite("red.svg", {-3, 0}, {2, 2}, 0);
    auto* blue = Sprite("blue.svg", {3, 1}, {1, 1}, 5);
    auto* text = Text("阳光 50", {0, -3});
    auto* mask = Mask({3, 1}, 1.0f, 0, 10);
    blue->SetMaskInteraction(eng::MaskInteraction::VisibleOutsideMask);
    auto* lamp = h.Make<eng::Light2D>("lamp");
    lamp->SetOuterRadius(2.0f);
    lamp->SetIntensity(0.0f);
    eng::Camera* cam = eng::Camera::Main();

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"moved by a hundredth of a pixel",
         [&] {
             red->transform()->SetPosition({-3.0004f, 0});
         }},
        {"turned", [&] { red->transform()->SetLocalRotation(10); }},
        {"colour alpha",
         [&] {
             red->SetColor({1, 1, 1, 0.5f});
         }},
        {"_Brightness", [&] { red->SetFloat("_Brightness", 1.3f); }},
        {"_OpenGray", [&] { red->SetInt("_OpenGray", 1); }},
        {"another picture",
         [&] {
             red->SetSprite({kFixtures + "green.svg", {2, 2}, {0.5f, 0.5f}});
         }},
        {"sorting order", [&] { red->SetSortingOrder(7); }},
        {"text", [&] { text->SetText("阳光 75"); }},
        {"hidden", [&] { blue->SetEnabled(false); }},
        {"shown again", [&] { blue->SetEnabled(true); }},
        {"mask moved",
         [&] {
             mask->transform()->SetPosition({3.2f, 1});
         }},
        {"light intensity", [&] { lamp->SetIntensity(0.5f); }},
        {"camera moved",
         [&] {
             cam->transform()->SetPosition({0.5f, 0});
         }},
        {"camera zoom", [&] { cam->SetOrthographicSize(5); }},
        {"clear colour",
         [&] {
             rs->SetClearColor({0.2f, 0.2f, 0.2f, 1});
         }},
        {"fog colour",
         [&] {
             rs->SetFogColor({0.5f, 0.5f, 0.5f, 1});
         }},
    };

    Frame();
    ASSERT_TRUE(rs->frameDrawn());
    for (const Case& c : cases) {
        // A pixel overwritten behind the renderer's back shows whether a frame was drawn.
        Px(0, 0) = kMagenta;
        Frame();
        EXPECT_FALSE(rs->frameDrawn()) << "unchanged, before: " << c.what;
        EXPECT_EQ(Px(0, 0), kMagenta) << "an unchanged frame touched the picture, before: " << c.what;
        c.change();
        Frame();
        EXPECT_TRUE(rs->frameDrawn()) << c.what;
    }
    // The list is still built every frame, drawn or not.
    Frame();
    EXPECT_FALSE(rs->frameDrawn());
    EXPECT_EQ(rs->ItemsOf(red).size(), 1u);

    // Exposed or resized: drawn whatever the list says.
    rs->InvalidateFrame();
    Px(0, 0) = kMagenta;
    Frame();
    EXPECT_TRUE(rs->frameDrawn());
    EXPECT_NE(Px(0, 0), kMagenta);

    rs->SetSkipUnchangedFrames(false);
    Frame();
    EXPECT_TRUE(rs->frameDrawn());
}

// Redrawing only the changed box must give the very pixels a whole frame gives, with masks,
// lights, turned quads, text and items coming and going in the scene.
TEST_F(FrameSkipTest, ChangedBoxRedrawIsPixelExact) {
    Sprite("white.svg", {0, 0}, {22, 13}, -100);  // backdrop: every pixel is drawn
    auto* night = h.Make<eng::Light2D>("night");
    night->SetKind(eng::Light2D::Kind::Global);
    night->SetIntensity(0.6f);
    auto* lamp = h.Make<eng::Light2D>("lamp");
    lamp->transform()->SetPosition({4, -1});
    lamp->SetOuterRadius(2.5f);
    Mask({-4, 2}, 1.6f, 0, 100);
    auto* masked = Sprite("green.svg", {-4.5f, 2}, {2, 2}, 50);
    masked->SetMaskInteraction(eng::MaskInteraction::VisibleInsideMask);
    auto* cloud = Sprite("blue.svg", {-6, 4}, {2, 1}, 10);
    cloud->SetColor({1, 1, 1, 0.7f});
    auto* spinner = Sprite("red.svg", {4, -1}, {1.5f, 1.5f}, 20);
    auto* over = Sprite("green.svg", {4.3f, -1.2f}, {1, 1}, 30);  // over the spinner
    over->SetColor({1, 1, 1, 0.5f});
    auto* text = Text("草坪 1", {0, -4});

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a translucent sprite drifts by a fraction of a pixel",
         [&] {
             cloud->transform()->Translate({0.013f, 0});
         }},
        {"it drifts a few pixels",
         [&] {
             cloud->transform()->Translate({0.2f, -0.05f});
         }},
        {"a lit sprite turns under a lamp, below another",
         [&] { spinner->transform()->SetLocalRotation(17); }},
        {"a masked sprite moves inside its mask",
         [&] {
             masked->transform()->Translate({0.3f, 0.1f});
         }},
        {"unlit text changes", [&] { text->SetText("草坪 12"); }},
        {"a sprite goes", [&] { over->SetEnabled(false); }},
        {"it comes back elsewhere",
         [&] {
             over->transform()->SetPosition({-1, 1});
             over->SetEnabled(true);
         }},
    };

    Frame();
    SDL_Surface* partial = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(partial, nullptr);
    for (const Step& s : steps) {
        // Far from every change: a pixel that a clipped redraw leaves alone.
        Px(kW - 1, 0) = kMagenta;
        s.change();
        Frame();
        ASSERT_TRUE(rs->frameDrawn()) << s.what;
        EXPECT_EQ(Px(kW - 1, 0), kMagenta) << "redrawn whole, not clipped: " << s.what;
        std::memcpy(partial->pixels, surface->pixels, static_cast<size_t>(kH) * surface->pitch);
        // The same frame drawn whole.
        rs->InvalidateFrame();
        Frame();
        int differ = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (x == kW - 1 && y == 0) continue;
                Uint32 a =
                    reinterpret_cast<Uint32*>(static_cast<Uint8*>(partial->pixels) + y * partial->pitch)[x];
                if (a != Px(x, y) && differ++ == 0) firstX = x, firstY = y;
            }
        EXPECT_EQ(differ, 0) << s.what << ": first at " << firstX << "," << firstY;
    }
    SDL_FreeSurface(partial);
}

}  // namespace
