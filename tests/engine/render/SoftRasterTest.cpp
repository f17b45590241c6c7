#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/RendererChoice.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/FrameHash.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SoftRaster.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "plants/PlantBase.h"
#include "support/Harness.h"
#include "tools/BattleScene.h"

namespace {

const std::string kFixtures = std::string(LAWN_SOURCE_ASSETS) + "/../tests/fixtures/render/";

// A screen-space image with a fill, as the interface's Image emits one.
class FillImage : public eng::Renderer {
public:
    eng::Sprite sprite;
    int fillMethod = 0;
    float fillAmount = 1.0f;
    void CollectDraws(eng::DrawList& list, int layer, int order) const override {
        eng::DrawItem item = BaseItem(layer, order);
        item.sprite = sprite;
        item.screenSpace = true;
        item.receivesLight = false;
        item.fillMethod = fillMethod;
        item.fillAmount = fillAmount;
        list.Add(std::move(item));
    }
};

// One software renderer drawing into a surface that lives across frames, as a window's pixels do.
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
    const Uint32* Row(int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                               y * surface->pitch);
    }
};

// Pixels that differ between two canvases (all four bytes compared), with the first one named.
int Differences(const Canvas& a, const Canvas& b, std::string& first) {
    int n = 0;
    for (int y = 0; y < a.surface->h; ++y)
        for (int x = 0; x < a.surface->w; ++x)
            if (a.Row(y)[x] != b.Row(y)[x]) {
                if (n++ == 0) {
                    char buf[96];
                    std::snprintf(buf, sizeof buf, "first at (%d, %d): %08x against %08x", x, y, a.Row(y)[x],
                                  b.Row(y)[x]);
                    first = buf;
                }
            }
    return n;
}

// Draws frames of one World twice, through SDL itself (the reference) and on the planes, each
// into a surface of its own, and requires the same pixels after every frame. More than one thread
// is asked for, so the bands are split even on a small machine.
class SoftRasterTest : public ::testing::Test {
protected:
    test::Harness h;
    void SetUp() override { setenv("LAWN_RASTER_THREADS", "4", 1); }
    void TearDown() override { unsetenv("LAWN_RASTER_THREADS"); }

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
    // The night's light over the whole scene, and a lamp of the given reach.
    eng::Light2D* Night(float intensity) {
        auto* night = h.Make<eng::Light2D>("GlobalLight");
        night->SetKind(eng::Light2D::Kind::Global);
        night->SetIntensity(intensity);
        return night;
    }
    eng::Light2D* Lamp(const char* name, eng::Vec2 pos, float outer) {
        auto* lamp = h.Make<eng::Light2D>(name);
        lamp->transform()->SetPosition(pos);
        lamp->SetOuterRadius(outer);
        return lamp;
    }
    FillImage* Image(const char* file, eng::Vec2 refPos, eng::Vec2 refSize, int method, float amount) {
        auto* img = h.world().CreateObject(file)->AddComponent<FillImage>();
        img->sprite = {kFixtures + file, refSize, {0.5f, 0.5f}};
        img->transform()->SetPosition(refPos);
        img->fillMethod = method;
        img->fillAmount = amount;
        return img;
    }

    // Frames of the World drawn both ways at w x h, whole (partial false) or as changed boxes,
    // with step moving the scene before each frame; every pixel (all four bytes) must agree.
    void Compare(eng::World& world, int w, int hgt, int frames, const std::function<void(int)>& step,
                 bool partial, const std::function<void(int, const eng::SdlBackend&)>& check = nullptr) {
        Canvas sdl(w, hgt), planes(w, hgt);
        ASSERT_NE(sdl.renderer, nullptr);
        ASSERT_NE(planes.renderer, nullptr);
        auto& rs = world.Service<eng::RenderSystem>();
        eng::SdlBackend reference(sdl.renderer, false), fast(planes.renderer, true);
        fast.SetOutputSurface(planes.surface);  // the planes copied straight into it
        ASSERT_FALSE(reference.raster());
        ASSERT_TRUE(fast.raster()) << "SDL's software blending differs from the kernels here";
        EXPECT_GT(fast.rasterThreads(), 1);
        eng::FrameDamage damageA, damageB;
        std::vector<uint64_t> digests;
        for (int f = 0; f < frames; ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            if (step) step(f);
            world.Step(0.02f);
            rs.SetScreenSize({static_cast<float>(w), static_cast<float>(hgt)});
            const eng::DrawList& list = rs.BuildDrawList(world);
            digests.clear();
            for (const eng::DrawItem& it : list.items()) {
                eng::FrameHash ih;
                ih.Add(it);
                digests.push_back(ih.value());
            }
            for (eng::FrameDamage* d : {&damageA, &damageB}) d->SetScene(rs.SceneDigest(), &digests);
            reference.Draw(list, rs, partial ? &damageA : nullptr);
            fast.Draw(list, rs, partial ? &damageB : nullptr);
            SDL_RenderFlush(sdl.renderer);
            SDL_RenderFlush(planes.renderer);
            std::string first;
            EXPECT_EQ(Differences(sdl, planes, first), 0) << first;
            EXPECT_FALSE(fast.painter().holdsStaging());
            if (check) check(f, fast);
        }
    }
};

// The kernels against SDL's own blits for every source alpha, many colours over many
// destinations, each blend mode and the MOD fill.
TEST_F(SoftRasterTest, KernelsMatchSdlForEveryAlphaAndMode) {
    Canvas c(16, 16);
    ASSERT_NE(c.renderer, nullptr);
    ASSERT_TRUE(eng::SoftRaster::MatchesSdl(c.renderer));
    constexpr int kSide = 256;
    SDL_Texture* src =
        SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_Texture* dst =
        SDL_CreateTexture(c.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSide, kSide);
    ASSERT_TRUE(src && dst);
    std::vector<uint32_t> s(kSide * kSide), d(kSide * kSide), got(kSide * kSide);
    uint32_t seed = 99;
    for (int i = 0; i < kSide * kSide; ++i) {
        seed = seed * 1664525u + 1013904223u;
        s[i] = (uint32_t(i / kSide) << 24) | (seed >> 8);  // row y: alpha y
        seed = seed * 1664525u + 1013904223u;
        d[i] = seed;
    }
    struct Case {
        SDL_BlendMode sdl;
        eng::RasterBlend mine;
        bool fill;
    };
    const Case cases[] = {{SDL_BLENDMODE_BLEND, eng::RasterBlend::Blend, false},
                          {SDL_BLENDMODE_ADD, eng::RasterBlend::Add, false},
                          {SDL_BLENDMODE_MOD, eng::RasterBlend::Mod, false},
                          {SDL_BLENDMODE_NONE, eng::RasterBlend::None, false},
                          {SDL_BLENDMODE_MOD, eng::RasterBlend::Mod, true}};
    eng::SoftRaster raster;
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.mine) * 10 + k.fill);
        SDL_UpdateTexture(src, nullptr, s.data(), kSide * 4);
        SDL_UpdateTexture(dst, nullptr, d.data(), kSide * 4);
        SDL_SetRenderTarget(c.renderer, dst);
        const uint32_t fill = 0xff3f9ad1u;
        if (k.fill) {
            SDL_SetRenderDrawBlendMode(c.renderer, k.sdl);
            SDL_SetRenderDrawColor(c.renderer, 0x3f, 0x9a, 0xd1, 255);
            SDL_RenderFillRect(c.renderer, nullptr);
        } else {
            SDL_SetTextureBlendMode(src, k.sdl);
            SDL_RenderCopy(c.renderer, src, nullptr, nullptr);
        }
        SDL_RenderReadPixels(c.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, got.data(), kSide * 4);
        eng::Plane plane;
        plane.Make(kSide, kSide);
        std::memcpy(plane.px, d.data(), d.size() * 4);
        // Odd rectangles, so the vector bodies and the one-pixel tails both run.
        for (SDL_Rect r : {SDL_Rect{0, 0, 253, kSide}, SDL_Rect{253, 0, 3, kSide}}) {
            if (k.fill)
                raster.Fill(plane, r, fill, k.mine);
            else
                raster.Copy(plane, r, s.data() + r.x, kSide, k.mine);
        }
        raster.Run();
        int bad = 0;
        for (int i = 0; i < kSide * kSide; ++i) bad += plane.px[i] != got[i];
        EXPECT_EQ(bad, 0);
    }
    SDL_DestroyTexture(src);
    SDL_DestroyTexture(dst);
}

// Lanes, masks inside and outside, night with lamps (one bright beyond 1), lit runs between unlit
// text, grey, fog, brightness, turned and skewed quads, interface fills of every kind; things
// move, turn, come and go between frames.
TEST_F(SoftRasterTest, FramesMatchSdlPixelForPixel) {
    h.world().CreateObject("Main Camera")->AddComponent<eng::Camera>();
    Sprite("white.svg", {0, 0}, {30, 14}, -200)->SetColor({0.7f, 0.8f, 0.6f, 1});
    auto* red = Sprite("red.svg", {-6.0f, 3}, {1, 1}, 400);
    Sprite("green.svg", {-7.0f, 3}, {1, 1}, 200)->SetColor({1, 1, 1, 0.6f});
    Sprite("blue.svg", {-6.5f, 3}, {1, 1}, 200);
    auto* inside = Sprite("green.svg", {0, 3}, {2, 2}, 600);
    inside->SetMaskInteraction(eng::MaskInteraction::VisibleInsideMask);
    Mask({0.6f, 3}, 1.2f, 500, 600);
    Sprite("blue.svg", {3, 3}, {1, 1}, 600)->SetMaskInteraction(eng::MaskInteraction::VisibleOutsideMask);
    Mask({3.5f, 3}, 1.0f, 500, 600);
    auto* night = Night(0.45f);
    night->SetColor({0.9f, 0.9f, 1, 1});
    auto* lamp = Lamp("PointLight", {5, -2}, 2.0f);
    lamp->SetInnerRadius(0.5f);
    auto* hot = Lamp("HotLight", {-4, -3}, 1.5f);
    hot->SetIntensity(1.6f);
    hot->SetColor({1, 0.6f, 0.2f, 1});
    Sprite("red.svg", {-3, -1}, {1, 1}, 0)->SetInt("_OpenGray", 1);
    auto* bright = Sprite("white.svg", {-6, -1}, {1.5f, 1.5f}, 10);
    bright->SetColor({0.5f, 0.4f, 0.4f, 0.8f});
    bright->SetFloat("_Brightness", 2.2f);
    Sprite("red.svg", {1, -3}, {1.5f, 1.5f}, 10)->SetFloat("_FogIntensity", 0.6f);
    auto* turned = Sprite("green.svg", {3, -1}, {1.6f, 1.6f}, 20);
    auto* squash = h.world().CreateObject("squash");
    squash->transform()->SetPosition({7, 1});
    squash->transform()->SetLocalScale({2, 1});
    auto* skewed = Sprite("blue.svg", {0, 0}, {1.2f, 1.2f}, 30);
    skewed->transform()->SetParent(squash->transform(), false);
    skewed->transform()->SetLocalRotation(30);
    auto* text = h.world().CreateObject("LevelName")->AddComponent<eng::TextMesh>();
    text->SetText("关卡1-1 阳光 50");
    text->SetFontSize(60);
    text->transform()->SetPosition({-5, -2.2f});
    Image("panel.svg", {960, 150}, {600, 200}, 0, 1);
    auto* bar = Image("white.svg", {960, 150}, {400, 100}, 1, 0.5f);
    Image("white.svg", {300, 900}, {150, 200}, 2, 0.3f);
    auto* dial = Image("white.svg", {1600, 150}, {200, 200}, 3, 0.25f);
    h.world().Service<eng::RenderSystem>().SetFogColor({0.2f, 0.9f, 0.9f, 1});

    auto step = [&](int f) {
        red->transform()->SetPosition({-6.0f + 0.37f * f, 3});
        inside->transform()->SetPosition({0.13f * f, 3});
        turned->transform()->SetLocalRotation(17.0f * f);
        skewed->transform()->SetLocalRotation(30.0f + 11.0f * f);
        bar->fillAmount = 0.1f * (f + 1);
        dial->fillAmount = 0.13f * (f + 1);
        lamp->transform()->SetPosition({5 - 0.4f * f, -2});
        text->gameObject()->SetActive(f % 3 != 2);  // lit runs split, then the whole world lit
        if (f == 4) bright->gameObject()->SetActive(false);
    };
    for (bool partial : {false, true}) {
        SCOPED_TRACE(partial ? "changed boxes" : "whole frames");
        Compare(h.world(), 480, 270, 7, step, partial);
    }
    Compare(h.world(), 1280, 720, 2, step, false);
}

// Lit runs between unlit items (a lamp's head and its wide glow, as at night on the yard): on
// the planes each run is filled, composed and lit only over the cover of its items' boxes, band
// by band. Items whose edges sweep across the bands' rows, overlapping, close together and far
// apart in a band, turned, masked, brighter than 1, partly off the window, and a run whose items
// are all off it: SDL's own pixels.
TEST_F(SoftRasterTest, LitRunsBetweenUnlitItemsMatchSdl) {
    h.world().CreateObject("Main Camera")->AddComponent<eng::Camera>();
    Sprite("stripes.svg", {0, 0}, {30, 14}, -200);
    auto unlit = [&](const char* file, eng::Vec2 pos, float size, int order, float alpha) {
        auto* r = Sprite(file, pos, {size, size}, order);
        r->SetReceivesLight(false);
        r->SetColor({1, 0.9f, 0.6f, alpha});
        return r;
    };
    unlit("disc.svg", {-3, 1}, 7.0f, 100, 0.4f);  // a glow far wider than the items it splits
    std::vector<eng::SpriteRenderer*> moving = {
        Sprite("red.svg", {-8, 2}, {1, 1}, 110),         Sprite("green.svg", {-2, 2.3f}, {0.6f, 1.4f}, 120),
        Sprite("blue.svg", {5, 1.7f}, {1.3f, 1}, 130),   Sprite("red.svg", {-10.9f, 5.8f}, {1, 1}, 140),
        Sprite("green.svg", {9, -1}, {1.6f, 1.6f}, 150), Sprite("white.svg", {1, -4}, {2, 0.5f}, 160)};
    // Overlapping the first, and a few pixels beside it: one rectangle of the cover for all three.
    moving.push_back(Sprite("blue.svg", {-7.6f, 2.3f}, {1, 1}, 111));
    moving.push_back(Sprite("green.svg", {-6.3f, 2}, {0.8f, 0.8f}, 112));
    moving[5]->SetColor({0.5f, 0.6f, 0.7f, 0.9f});
    moving[5]->SetFloat("_Brightness", 1.8f);
    auto* inside = Sprite("blue.svg", {-5, -2}, {1.5f, 1.5f}, 170);
    inside->SetMaskInteraction(eng::MaskInteraction::VisibleInsideMask);
    Sprite("red.svg", {-4.2f, -2}, {1.2f, 1.2f}, 171)
        ->SetMaskInteraction(eng::MaskInteraction::VisibleInsideMask);
    Mask({-4.6f, -2}, 1.6f, 165, 175);
    unlit("red.svg", {4, 3}, 0.5f, 200, 1.0f);  // a lamp's head
    Sprite("green.svg", {30, 3}, {1, 1}, 250);  // a run of its own, wholly off the window
    unlit("disc.svg", {4, 3}, 3.0f, 300, 0.5f);
    moving.push_back(Sprite("blue.svg", {-7, -5.6f}, {1, 1}, 310));
    moving.push_back(Sprite("red.svg", {7, -3}, {0.8f, 0.8f}, 320));
    auto* night = Night(0.6f);  // lit twice and added twice would not come back to once (0.5 would)
    night->SetColor({0.8f, 0.85f, 1, 1});
    auto* lamp = Lamp("PointLight", {4, 3}, 4.0f);
    lamp->SetInnerRadius(1.0f);

    std::vector<eng::Vec2> from;
    for (auto* r : moving) from.push_back(r->transform()->position());
    auto step = [&](int f) {
        // 1.1 window pixels a frame at 480x270: every edge crosses a band's first row.
        for (size_t k = 0; k < moving.size(); ++k)
            moving[k]->transform()->SetPosition({from[k].x + 0.011f * f, from[k].y - 0.05f * f});
        moving[4]->transform()->SetLocalRotation(13.0f * f);
    };
    for (bool partial : {false, true}) {
        SCOPED_TRACE(partial ? "changed boxes" : "whole frames");
        Compare(h.world(), 480, 270, 16, step, partial);
    }
}

// A backdrop over the whole window that is not opaque is blended onto the clear colour in one
// pass (the clear not drawn first), whole and in changed boxes, at night with a lamp.
TEST_F(SoftRasterTest, ABackdropThatIsNotOpaqueBlendsOntoTheClear) {
    h.world().CreateObject("Main Camera")->AddComponent<eng::Camera>();
    auto* backdrop = Sprite("stripes.svg", {0, 0}, {30, 14}, -200);
    backdrop->SetColor({1, 0.9f, 0.8f, 0.85f});
    auto* red = Sprite("red.svg", {-3, 1}, {1, 1}, 10);
    Night(0.6f);
    Lamp("PointLight", {2, 0}, 3.0f);
    // A lamp's head, not lit, on every other frame: the backdrop and the red are then the first
    // lit run, drawn onto the black clear and lit in place, whose alpha is the clear's as when
    // the run is composed.
    auto* head = Sprite("disc.svg", {2, 0}, {1, 1}, 20);
    head->SetReceivesLight(false);
    auto step = [&](int f) {
        red->transform()->SetPosition({-3 + 0.3f * f, 1});
        head->gameObject()->SetActive(f % 2 == 1);
        h.world().Service<eng::RenderSystem>().SetClearColor(f < 5 ? eng::Color{0, 0, 0, 1}
                                                                   : eng::Color{0.3f, 0.5f, 0.7f, 1});
    };
    for (bool partial : {false, true}) {
        SCOPED_TRACE(partial ? "changed boxes" : "whole frames");
        Compare(h.world(), 480, 270, 8, step, partial);
    }
}

// The window's own surface, drawn straight into on the planes (and by SDL itself without them),
// is made again when the window changes: resized, or resized away and back between two frames,
// when it comes back at the same size and perhaps at the same address. Its pixels are then
// anything (here a colour no frame draws), so the frame after is drawn whole; the others only
// where they changed. Every frame shows what a whole frame drawn afresh at that size shows.
TEST_F(SoftRasterTest, ANewWindowSurfaceIsDrawnWhole) {
    h.world().CreateObject("Main Camera")->AddComponent<eng::Camera>();
    Sprite("stripes.svg", {0, 0}, {30, 14}, -200)->SetColor({1, 0.9f, 0.8f, 0.85f});
    auto* red = Sprite("red.svg", {-3, 1}, {1, 1}, 10);
    Sprite("disc.svg", {2, 0}, {1, 1}, 20)->SetReceivesLight(false);
    Sprite("green.svg", {4, -2}, {1.5f, 1.5f}, 30);
    Night(0.6f);
    Lamp("PointLight", {2, 0}, 3.0f);
    auto& rs = h.world().Service<eng::RenderSystem>();
    // Before frame f: the window's size, twice where it goes away and back between two frames.
    struct Change {
        int frame;
        std::vector<std::pair<int, int>> sizes;
    };
    const Change changes[] = {{3, {{400, 300}}}, {6, {{420, 300}, {400, 300}}}, {9, {{480, 270}}}};
    for (bool raster : {true, false}) {
        SCOPED_TRACE(raster ? "on planes" : "through SDL");
        SDL_Window* win = SDL_CreateWindow("surface", 0, 0, 480, 270, SDL_WINDOW_HIDDEN);
        ASSERT_NE(win, nullptr) << SDL_GetError();
        // As the game makes its window's renderer: presenting through the window's own
        // framebuffer, not a GL texture.
        SDL_Renderer* r = eng::CreateRenderer(win, eng::RendererMode::Software).renderer;
        ASSERT_NE(r, nullptr) << SDL_GetError();
        {
            eng::SdlBackend window(r, raster);
            ASSERT_EQ(window.raster(), raster);
            eng::FrameDamage damage;
            std::vector<uint64_t> digests;
            bool changed = true;
            for (int f = 0; f < 12; ++f) {
                SCOPED_TRACE("frame " + std::to_string(f));
                for (const Change& c : changes)
                    if (c.frame == f) {
                        for (auto [w, hgt] : c.sizes) SDL_SetWindowSize(win, w, hgt);
                        SDL_Surface* fresh = SDL_GetWindowSurface(win);
                        ASSERT_NE(fresh, nullptr);
                        SDL_FillRect(fresh, nullptr, SDL_MapRGB(fresh->format, 255, 0, 255));
                        changed = true;
                    }
                red->transform()->SetPosition({-3 + 0.2f * f, 1});
                h.world().Step(0.02f);
                int w = 0, hgt = 0;
                SDL_GetRendererOutputSize(r, &w, &hgt);
                rs.SetScreenSize({static_cast<float>(w), static_cast<float>(hgt)});
                const eng::DrawList& list = rs.BuildDrawList(h.world());
                digests.clear();
                for (const eng::DrawItem& it : list.items()) {
                    eng::FrameHash ih;
                    ih.Add(it);
                    digests.push_back(ih.value());
                }
                damage.SetScene(rs.SceneDigest(), &digests);
                window.Draw(list, rs, &damage);
                SDL_RenderFlush(r);
                SDL_Rect box{};
                EXPECT_EQ(window.lastChangedBox(box), !changed)
                    << "a changed box only where the surface kept";
                EXPECT_EQ(window.painter().drawsInPlace(), raster);
                changed = false;

                Canvas whole(w, hgt);
                ASSERT_NE(whole.renderer, nullptr);
                {
                    eng::SdlBackend afresh(whole.renderer, false);
                    afresh.Draw(list, rs, nullptr);
                    SDL_RenderFlush(whole.renderer);
                }
                SDL_Surface* shown = SDL_GetWindowSurface(win);
                ASSERT_TRUE(shown && shown->w == w && shown->h == hgt);
                int differ = 0;
                for (int y = 0; y < hgt; ++y) {
                    const Uint32* row = reinterpret_cast<const Uint32*>(
                        static_cast<const Uint8*>(shown->pixels) + y * shown->pitch);
                    for (int x = 0; x < w; ++x)
                        differ += (row[x] & 0xffffffu) != (whole.Row(y)[x] & 0xffffffu);
                }
                EXPECT_EQ(differ, 0) << w << "x" << hgt;
            }
        }
        SDL_DestroyRenderer(r);
        SDL_DestroyWindow(win);
    }
}

// A picture in wide transparent margins (only its shown box is kept baked) drawn by the painter
// with every blend mode, upright, scaled, turned, mirrored and skewed, tinted or not, over a
// patterned ground and cut by a clip: the planes give SDL's own pixels, the margins included,
// which NONE and MOD draw too.
TEST_F(SoftRasterTest, PicturesInMarginsDrawAsSdlDoes) {
    constexpr int kW = 200, kH = 150, kPw = 64, kPh = 48;
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, kPw, kPh, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(pic, nullptr);
    for (int y = 0; y < kPh; ++y)
        for (int x = 0; x < kPw; ++x) {
            // A soft-edged blob off the centre: wholly transparent beyond it.
            float dx = (x - 27) / 14.0f, dy = (y - 21) / 9.0f, r = dx * dx + dy * dy;
            Uint32 a = r >= 1 ? 0 : static_cast<Uint32>(255 * std::min(1.0f, 3 * (1 - r)));
            Uint32 px = a << 24 | (40u + 3u * x) << 16 | (200u - 2u * y) << 8 | (x * y) % 256u;
            static_cast<Uint32*>(pic->pixels)[y * pic->pitch / 4 + x] = px;
        }
    Canvas sdl(kW, kH), planes(kW, kH);
    ASSERT_NE(planes.renderer, nullptr);
    eng::SdlPainter reference(sdl.renderer, false), fast(planes.renderer, true);
    ASSERT_TRUE(fast.raster()) << "SDL's software blending differs from the kernels here";
    SDL_Texture* texRef = SDL_CreateTextureFromSurface(sdl.renderer, pic);
    SDL_Texture* texFast = SDL_CreateTextureFromSurface(planes.renderer, pic);
    SDL_FreeSurface(pic);
    ASSERT_TRUE(texRef && texFast);

    auto turn = [](float degrees, float sx, float sy, float tx, float ty) {
        float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
        return eng::Affine2{c * sx, s * sx, -s * sy, c * sy, tx, ty};
    };
    struct Place {
        const char* name;
        eng::Affine2 m;
    };
    const Place places[] = {
        {"upright", {kPw, 0, 0, kPh, 30, 20}},
        {"scaled", {kPw * 1.7f, 0, 0, kPh * 1.3f, 61.4f, 37.8f}},
        {"turned", turn(33, kPw * 1.2f, kPh * 1.2f, 90, 25)},
        {"turned far", turn(-150, kPw, kPh, 140, 120)},
        {"mirrored", {-kPw * 1.1f, 0, 0, kPh, 150, 60}},
        {"skewed", {kPw, 10, 25, kPh, 40, 70}},
        {"over the edge", turn(12, kPw * 2, kPh * 2, -40, 90)},
    };
    const int blends[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_MOD, SDL_BLENDMODE_NONE};
    const SDL_Color tints[] = {{255, 255, 255, 255}, {200, 120, 255, 150}};
    const SDL_Rect clip{20, 15, 150, 110};
    for (const Place& place : places)
        for (int blend : blends)
            for (const SDL_Color& tint : tints)
                for (bool clipped : {false, true}) {
                    SCOPED_TRACE(std::string(place.name) + ", blend " + std::to_string(blend) + ", tint " +
                                 std::to_string(tint.a) + (clipped ? ", clipped" : ""));
                    for (auto [painter, tex] : {std::pair{&reference, texRef}, std::pair{&fast, texFast}}) {
                        painter->SetOutputSize(kW, kH);
                        painter->BeginFrame(nullptr);
                        for (int band = 0; band < 6; ++band) {
                            SDL_Rect r{0, band * 25, kW, 25};
                            auto v = static_cast<Uint8>(40 * band);
                            painter->FillRects(eng::Target::Output, &r, 1, {v, Uint8(255 - v), 90, 255},
                                               SDL_BLENDMODE_NONE);
                        }
                        if (clipped) painter->SetClip(&clip);
                        painter->Quad(tex, place.m, 0, 0, 1, 1, tint, blend);
                        painter->SetClip(nullptr);
                        painter->EndFrame({0, 0, kW, kH});
                        SDL_RenderFlush(painter->renderer());
                    }
                    std::string first;
                    EXPECT_EQ(Differences(sdl, planes, first), 0) << first;
                }
    SDL_DestroyTexture(texRef);
    SDL_DestroyTexture(texFast);
}

// A backdrop much larger than the window keeps only what the window shows of it once it has
// stood still, is baked whole again when it pans, and is cut again when it rests: the same
// pixels as SDL's all along.
TEST_F(SoftRasterTest, BackdropLargerThanTheWindowKeepsWhatShows) {
    h.world().CreateObject("Main Camera")->AddComponent<eng::Camera>();
    auto* backdrop = Sprite("stripes.svg", {4, 1}, {60, 30}, -100);
    Sprite("red.svg", {1, 1}, {1, 1}, 10);
    const unsigned long settle = eng::BakeCache::kSettleFrames;
    const int panFrom = static_cast<int>(settle) + 10, panTo = panFrom + 8;
    auto step = [&](int f) {
        int moved = std::clamp(f, panFrom, panTo) - panFrom;
        backdrop->transform()->SetPosition({4 - 0.7f * moved, 1 + 0.2f * moved});
    };
    const size_t window = 480 * 270 * 4, whole = size_t(1350) * 675 * 4 * 9 / 10;
    auto check = [&](int f, const eng::SdlBackend& fast) {
        size_t baked = fast.painter().baked().bytes();
        if (f == panFrom - 1 || f == panTo + static_cast<int>(settle) + 5) {
            EXPECT_LE(baked, window + 64 * 1024) << "only the window's part kept";
        }
        if (f == panFrom + 2) {
            EXPECT_GE(baked, whole) << "baked whole while it pans";
        }
    };
    Compare(h.world(), 480, 270, panTo + static_cast<int>(settle) + 6, step, false, check);
}

// The heavy battle of the real game: a front yard planted full, zombies walking in, peas in
// flight, day light and shadows, drawn at 960x540.
TEST_F(SoftRasterTest, BattleMatchesSdlPixelForPixel) {
    battle::Scene scene(h.world(), 1);
    scene.plants->PlantInvincible = true;
    scene.zombies->ZombieInvincible = true;
    const PlantType kinds[] = {PlantType::SunFlower, PlantType::PeaShooter, PlantType::SnowPea,
                               PlantType::Repeater,  PlantType::Torchwood,  PlantType::WallNut};
    for (int lane = 0; lane < 5; ++lane)
        for (int col = 0; col < 9; ++col) scene.Plant(kinds[(col + lane) % 6], scene.Cell(0, col, lane));
    for (int i = 0; i < 25; ++i) scene.Zombie(0, i % 5, 4.0f + 0.17f * i);
    for (int i = 0; i < 150; ++i) h.world().Step(0.01f);
    Compare(h.world(), 960, 540, 3, nullptr, false);
}

}  // namespace
