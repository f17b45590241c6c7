#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/Harness.h"

namespace {

const std::string kFixtures = std::string(LAWN_SOURCE_ASSETS) + "/../tests/fixtures/render/";

// A screen-space image, as the interface's Image emits one: reference pixels, y up.
class TestImage : public eng::Renderer {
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

struct Rgb {
    int r, g, b;
};

// The reference scene at 480x270: 22.5 pixels a world unit, the camera at the origin.
class ScreenshotTest : public ::testing::Test {
protected:
    static constexpr int kW = 480, kH = 270;
    test::Harness h;
    SDL_Surface* shot = nullptr;

    void TearDown() override {
        if (shot) SDL_FreeSurface(shot);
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
    TestImage* Image(const char* file, eng::Vec2 refPos, eng::Vec2 refSize) {
        auto* img = h.world().CreateObject(file)->AddComponent<TestImage>();
        img->sprite = {kFixtures + file, refSize, {0.5f, 0.5f}};
        img->transform()->SetPosition(refPos);
        return img;
    }
    // Lanes, masks, a night light with a lamp, a grey sprite, world text and interface fills.
    void BuildNightScene() {
        h.world().CreateObject("Main Camera")->AddComponent<eng::Camera>();

        // Lane order: red is made first but has the higher order; blue ties green's order and is newer.
        Sprite("red.svg", {-6.0f, 3}, {1, 1}, 400);
        Sprite("green.svg", {-7.0f, 3}, {1, 1}, 200);
        Sprite("blue.svg", {-6.5f, 3}, {1, 1}, 200);

        // Masks: green shows only inside its disc, blue only outside its own; red is marked for a
        // mask but none covers its order, so nothing of it shows.
        Sprite("green.svg", {0, 3}, {2, 2}, 600)->SetMaskInteraction(eng::MaskInteraction::VisibleInsideMask);
        Mask({0.6f, 3}, 1.2f, 500, 600);
        Sprite("blue.svg", {3, 3}, {1, 1}, 600)->SetMaskInteraction(eng::MaskInteraction::VisibleOutsideMask);
        Mask({3.5f, 3}, 1.0f, 500, 600);
        Sprite("red.svg", {6, 4}, {1, 1}, 700)->SetMaskInteraction(eng::MaskInteraction::VisibleInsideMask);

        // Night: the global light halves everything; a point light brightens a circle on a white field.
        Sprite("white.svg", {5, -2}, {6, 3}, -100);
        auto* night = h.Make<eng::Light2D>("GlobalLight");
        night->SetKind(eng::Light2D::Kind::Global);
        night->SetIntensity(0.5f);
        auto* lamp = h.Make<eng::Light2D>("PointLight");
        lamp->transform()->SetPosition({5, -2});
        lamp->SetOuterRadius(2.0f);
        // Grey through "_OpenGray".
        Sprite("red.svg", {-3, -1}, {1, 1}, 0)->SetInt("_OpenGray", 1);

        // World text (not lit) and the interface: a panel with a half-filled bar and a quarter dial.
        auto* text = h.world().CreateObject("LevelName")->AddComponent<eng::TextMesh>();
        text->SetText("关卡1-1 阳光 50");
        text->SetFontSize(60);
        text->transform()->SetPosition({-5, -2.2f});
        Image("panel.svg", {960, 150}, {600, 200});
        auto* bar = Image("white.svg", {960, 150}, {400, 100});
        bar->fillMethod = 1;
        bar->fillAmount = 0.5f;
        auto* dial = Image("white.svg", {1600, 150}, {200, 200});
        dial->fillMethod = 3;
        dial->fillAmount = 0.25f;
    }
    // Pixel at a world point.
    Rgb At(eng::Vec2 world) {
        return AtPx(static_cast<int>(240 + world.x * 22.5f), static_cast<int>(135 - world.y * 22.5f));
    }
    // Pixel at a reference-screen point (1920x1080, y up).
    Rgb AtRef(eng::Vec2 ref) { return AtPx(static_cast<int>(ref.x / 4), static_cast<int>(kH - ref.y / 4)); }
    Rgb AtPx(int x, int y) {
        unsigned p = eng::Screenshot::PixelAt(shot, x, y);
        return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                static_cast<int>(p & 255)};
    }
};

void ExpectNear(Rgb got, Rgb want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 4) << what;
    EXPECT_NEAR(got.g, want.g, 4) << what;
    EXPECT_NEAR(got.b, want.b, 4) << what;
}

TEST_F(ScreenshotTest, NightSceneReadsRight) {
    BuildNightScene();
    shot = eng::Screenshot::RenderWorld(h.world(), kW, kH);
    ASSERT_NE(shot, nullptr);
    // Written beside the tests (the build folder) for a look by eye.
    EXPECT_TRUE(eng::Screenshot::SavePng(shot, "screenshots/night_scene.png"));

    // Lane order (all lit at half).
    ExpectNear(At({-7.3f, 3}), {0, 128, 0}, "green alone");
    ExpectNear(At({-6.9f, 3}), {0, 0, 128}, "blue over green: same order, newer");
    ExpectNear(At({-6.25f, 3}), {128, 0, 0}, "red over blue: higher order");
    // Masks.
    ExpectNear(At({0.6f, 3}), {0, 128, 0}, "inside the mask");
    ExpectNear(At({-0.6f, 3}), {0, 0, 0}, "cut away outside the mask");
    ExpectNear(At({2.7f, 3}), {0, 0, 128}, "outside-mask sprite away from its mask");
    ExpectNear(At({3.3f, 3}), {0, 0, 0}, "outside-mask sprite under its mask");
    ExpectNear(At({6, 4}), {0, 0, 0}, "inside-only sprite with no mask in range");
    // Light: full at the lamp, the night level beyond its radius, smooth in between.
    ExpectNear(At({5, -2}), {255, 255, 255}, "under the point light");
    ExpectNear(At({7.6f, -2}), {128, 128, 128}, "beyond the point light");
    Rgb mid = At({6.5f, -2});
    EXPECT_GT(mid.r, 140);
    EXPECT_LT(mid.r, 240);
    ExpectNear(At({-3, -1}), {38, 38, 38}, "grey red at night");
    // Text: bright strokes in the text's place, none far from it.
    int bright = 0, minX = kW, maxX = 0;
    for (int y = 170; y < 200; ++y)
        for (int x = 0; x < 240; ++x)
            if (AtPx(x, y).r > 200 && AtPx(x, y).g > 200) {
                ++bright;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    EXPECT_GT(bright, 40);
    EXPECT_LT(minX, 87);  // centred on x = 127, about 100 pixels wide
    EXPECT_GT(maxX, 167);
    // Interface: the left half of the bar is filled, the right shows the panel; the dial's
    // top-right quarter is filled.
    ExpectNear(AtRef({800, 150}), {255, 255, 255}, "filled half of the bar");
    ExpectNear(AtRef({1100, 150}), {139, 90, 43}, "panel behind the unfilled half");
    ExpectNear(AtRef({1200, 150}), {139, 90, 43}, "panel beyond the bar");
    ExpectNear(AtRef({1650, 200}), {255, 255, 255}, "dial: first quarter");
    ExpectNear(AtRef({1550, 200}), {0, 0, 0}, "dial: last quarter empty");
    ExpectNear(AtRef({1650, 100}), {0, 0, 0}, "dial: second quarter empty");
}

// Draws the world with an accelerated renderer (hidden window, offscreen video) into a target of
// the given size; null with a reason when this machine has none.
SDL_Surface* RenderAccelerated(eng::World& world, int w, int h, std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // Tests ask for the software renderer by default: pick the first other driver by its index.
    int driver = -1;
    for (int i = 0; i < SDL_GetNumRenderDrivers() && driver < 0; ++i) {
        SDL_RendererInfo d{};
        if (SDL_GetRenderDriverInfo(i, &d) == 0 && std::string(d.name) != "software") driver = i;
    }
    if (driver < 0) {
        why = "no accelerated render driver in this SDL";
        return nullptr;
    }
    SDL_Window* win = SDL_CreateWindow("accelerated", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    SDL_Renderer* r =
        win ? SDL_CreateRenderer(win, driver, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
            : nullptr;
    SDL_RendererInfo info{};
    if (r) SDL_GetRendererInfo(r, &info);
    SDL_Surface* out = nullptr;
    SDL_Texture* target = nullptr;
    if (!r || std::string(info.name) == "software") {
        why = r ? "only the software renderer" : std::string("no accelerated renderer: ") + SDL_GetError();
    } else if (!(target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h))) {
        why = std::string("no render target: ") + SDL_GetError();
    } else {
        auto& rs = world.Service<eng::RenderSystem>();
        SDL_SetRenderTarget(r, target);
        rs.UseSdlRenderer(r);
        world.Draw();
        world.Draw();  // a second frame from what the first one kept
        out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch);
        rs.UseSdlRenderer(nullptr);
    }
    if (target) SDL_DestroyTexture(target);
    if (r) SDL_DestroyRenderer(r);
    if (win) SDL_DestroyWindow(win);
    return out;
}

// The accelerated path (batched geometry, passes cut to their bounds) draws what the software
// one does, with lit runs between unlit text and with the whole world lit. The two differ only in
// rounding and in how edges are sampled, so a few pixels may stray a little.
TEST_F(ScreenshotTest, AcceleratedMatchesSoftware) {
#ifdef __SANITIZE_ADDRESS__
    // The only accelerated renderer here is a software GL whose every allocation the sanitizer
    // unwinds in full: the comparison would take many minutes. The plain builds run it.
    GTEST_SKIP() << "not under AddressSanitizer";
#endif
    BuildNightScene();
    eng::GameObject* text = h.world().Find("LevelName");
    ASSERT_NE(text, nullptr);
    for (bool withText : {true, false}) {
        SCOPED_TRACE(withText ? "lit runs between unlit text" : "everything lit");
        text->SetActive(withText);
        std::string why;
        SDL_Surface* gpu = RenderAccelerated(h.world(), kW, kH, why);
        if (!gpu) GTEST_SKIP() << why;
        if (shot) SDL_FreeSurface(shot);
        shot = eng::Screenshot::RenderWorld(h.world(), kW, kH);
        ASSERT_NE(shot, nullptr);
        // Edges may sit a pixel apart (the software path snaps quads to whole pixels): a pixel
        // agrees when one within a pixel of it in the other picture is close.
        auto diff = [](unsigned a, unsigned b) {
            int d = 0;
            for (int shift : {0, 8, 16})
                d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
            return d;
        };
        int stray = 0, worst = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                unsigned a = eng::Screenshot::PixelAt(shot, x, y);
                int best = 255;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (x + dx >= 0 && y + dy >= 0 && x + dx < kW && y + dy < kH)
                            best = std::min(best, diff(a, eng::Screenshot::PixelAt(gpu, x + dx, y + dy)));
                worst = std::max(worst, best);
                stray += best > 6;
            }
        SDL_FreeSurface(shot);
        shot = gpu;  // the checks below read the accelerated picture
        EXPECT_LE(stray, 20) << "worst difference " << worst;
        ExpectNear(At({0.6f, 3}), {0, 128, 0}, "inside the mask");
        ExpectNear(At({5, -2}), {255, 255, 255}, "under the point light");
    }
}

// The same lit sprites read the same whether the light map is laid over the whole world (all
// lit) or over runs of lit items between unlit ones.
TEST_F(ScreenshotTest, LitRunsMatchTheWholeWorldPath) {
    h.world().CreateObject("Main Camera")->AddComponent<eng::Camera>();
    Sprite("white.svg", {0, 0}, {8, 4}, 0);
    Sprite("green.svg", {1, 0}, {2, 2}, 10)->SetMaskInteraction(eng::MaskInteraction::VisibleInsideMask);
    Mask({1.5f, 0}, 2.0f, 0, 10);
    auto* night = h.Make<eng::Light2D>("GlobalLight");
    night->SetKind(eng::Light2D::Kind::Global);
    night->SetIntensity(0.4f);
    auto* lamp = h.Make<eng::Light2D>("PointLight");
    lamp->transform()->SetPosition({-2, 0});
    lamp->SetOuterRadius(1.5f);
    lamp->SetColor({1, 0.8f, 0.2f, 1});

    shot = eng::Screenshot::RenderWorld(h.world(), kW, kH);
    ASSERT_NE(shot, nullptr);
    SDL_Surface* allLit = shot;
    auto* unlit = Sprite("blue.svg", {8, 4}, {1, 1}, 5);  // unlit, between the two lit ones
    unlit->SetReceivesLight(false);
    shot = eng::Screenshot::RenderWorld(h.world(), kW, kH);
    ASSERT_NE(shot, nullptr);
    // Both paths round to 8 bits at different steps: allow one or two levels on soft edges.
    int worst = 0;
    for (int y = 45; y < 225; ++y)
        for (int x = 60; x < 400; ++x) {  // the lit area, clear of the unlit sprite
            unsigned a = eng::Screenshot::PixelAt(shot, x, y), b = eng::Screenshot::PixelAt(allLit, x, y);
            for (int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
        }
    SDL_FreeSurface(allLit);
    EXPECT_LE(worst, 2);
    ExpectNear(At({8, 4}), {0, 0, 255}, "the unlit sprite keeps its full colour");
    ExpectNear(At({1.5f, 0}), {0, 102, 0}, "lit and masked");
    ExpectNear(At({-2, 0}), {255, 255, 153}, "under the coloured lamp: 0.4 + (1, 0.8, 0.2), clamped");
}

// Material values and transforms that need the rotated and the triangle paths.
TEST_F(ScreenshotTest, MaterialValuesAndTransforms) {
    h.world().CreateObject("Main Camera")->AddComponent<eng::Camera>();
    auto* bright = Sprite("white.svg", {-6, 0}, {2, 2}, 0);
    bright->SetColor({0.4f, 0.4f, 0.4f, 1});
    bright->SetFloat("_Brightness", 2.0f);
    auto* fading = Sprite("white.svg", {-3, 0}, {2, 2}, 0);
    fading->SetColor({0.4f, 0.4f, 0.4f, 1});
    fading->SetFloat("_Brightness", 2.0f);
    fading->SetMaterialColor("_Color", {1, 1, 1, 0.5f});
    auto* fog = Sprite("red.svg", {0, 0}, {2, 2}, 0);
    fog->SetFloat("_FogIntensity", 1.0f);
    h.world().Service<eng::RenderSystem>().SetFogColor({0, 1, 1, 1});
    auto* turned = Sprite("green.svg", {3, 0}, {2, 2}, 0);
    turned->transform()->SetLocalRotation(45);
    auto* squash = h.world().CreateObject("squash");
    squash->transform()->SetPosition({7, 0});
    squash->transform()->SetLocalScale({2, 1});
    auto* skewed = Sprite("blue.svg", {0, 0}, {1.5f, 1.5f}, 0);
    skewed->transform()->SetParent(squash->transform(), false);
    skewed->transform()->SetLocalRotation(45);  // under a non-uniform scale: a skewed quad

    shot = eng::Screenshot::RenderWorld(h.world(), kW, kH);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(eng::Screenshot::SavePng(shot, "screenshots/materials.png"));
    ExpectNear(At({-6, 0}), {204, 204, 204}, "brightness 2 over a 0.4 tint");
    ExpectNear(At({-3, 0}), {102, 102, 102}, "brightness 2 at half alpha");
    ExpectNear(At({0, 0}), {0, 255, 255}, "full fog");
    ExpectNear(At({3, 0}), {0, 255, 0}, "rotated: centre");
    ExpectNear(At({3, 1.3f}), {0, 255, 0}, "rotated: a corner points up");
    ExpectNear(At({3.9f, 0.9f}), {0, 0, 0}, "rotated: the old corner is empty");
    ExpectNear(At({7, 0}), {0, 0, 255}, "skewed: centre");
    ExpectNear(At({8.9f, 0}), {0, 0, 255}, "skewed: stretched along x");
    ExpectNear(At({7, 1.2f}), {0, 0, 0}, "skewed: not stretched along y");
}

// Missing and broken art is logged once and drawn as nothing; the rest of the frame still draws.
TEST_F(ScreenshotTest, BadArtDrawsNothing) {
    h.world().CreateObject("Main Camera")->AddComponent<eng::Camera>();
    Sprite("missing.svg", {-2, 0}, {2, 2}, 0);
    Sprite("broken.svg", {0, 0}, {2, 2}, 0);
    Sprite("green.svg", {2, 0}, {2, 2}, 0);
    for (int frame = 0; frame < 2; ++frame) {
        if (shot) SDL_FreeSurface(shot);
        shot = eng::Screenshot::RenderWorld(h.world(), kW, kH);
        ASSERT_NE(shot, nullptr);
    }
    ExpectNear(At({-2, 0}), {0, 0, 0}, "missing");
    ExpectNear(At({0, 0}), {0, 0, 0}, "broken");
    ExpectNear(At({2, 0}), {0, 255, 0}, "good art beside them");
    int missingLines = 0;
    for (const auto& line : h.world().log().Lines())
        missingLines += line.find("missing.svg") != std::string::npos;
    EXPECT_EQ(missingLines, 2);  // once per renderer made (two frames each), not once per frame
}

}  // namespace
