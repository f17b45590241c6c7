// Drawing 2,000 sprites with masks and lights, and a plain start scene of 60 sprites: the
// software renderer, and the accelerated one when this machine can make it.
// LAWN_BENCH_SHOT=folder writes the last frame of each scene and renderer there as a PNG (for
// comparing the output of two builds pixel by pixel).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

namespace {
const std::string kArt = std::string(LAWN_SOURCE_ASSETS) + "/../tests/fixtures/render/";

// Five lanes of 400 sprites each (a battle's worth), every tenth marked for its lane's mask,
// a night light and six lamps.
void BuildScene(eng::World& world) {
    world.CreateObject("Main Camera")->AddComponent<eng::Camera>();
    const char* kinds[] = {"red.svg", "green.svg", "blue.svg", "disc.svg"};
    for (int i = 0; i < 2000; ++i) {
        int lane = i % 5;
        auto* r = world.CreateObject("unit")->AddComponent<eng::SpriteRenderer>();
        r->SetSprite({kArt + kinds[i % 4], {1.0f, 1.2f}, {0.5f, 0.0f}});
        r->transform()->SetPosition({-9.0f + (i / 5 % 80) * 0.23f, 3.5f - lane * 1.63f});
        r->transform()->SetLocalRotation(static_cast<float>(i % 7) * 3.0f);
        r->SetSortingOrder(lane * 200 + i % 50);
        if (i % 10 == 0) r->SetMaskInteraction(eng::MaskInteraction::VisibleOutsideMask);
    }
    for (int lane = 0; lane < 5; ++lane) {
        auto* m = world.CreateObject("WaterMask")->AddComponent<eng::SpriteMask>();
        m->SetSprite({kArt + "white.svg", {21.4f, 0.4f}, {0.5f, 0.5f}});
        m->transform()->SetPosition({0, 3.5f - lane * 1.63f});
        m->SetRange(lane * 200 - 1, lane * 200 + 199);
    }
    auto* night = world.CreateObject("GlobalLight")->AddComponent<eng::Light2D>();
    night->SetKind(eng::Light2D::Kind::Global);
    night->SetIntensity(0.5f);
    for (int k = 0; k < 6; ++k) {
        auto* lamp = world.CreateObject("PointLight")->AddComponent<eng::Light2D>();
        lamp->transform()->SetPosition({-8.0f + k * 3.0f, 0});
        lamp->SetOuterRadius(1.6f);
    }
}

// A start scene: a backdrop and 60 sprites, a few of them turned, no masks, no lights.
void BuildSimpleScene(eng::World& world) {
    world.CreateObject("Main Camera")->AddComponent<eng::Camera>();
    auto* back = world.CreateObject("Backdrop")->AddComponent<eng::SpriteRenderer>();
    back->SetSprite({kArt + "white.svg", {21.4f, 12.0f}, {0.5f, 0.5f}});
    back->SetColor({0.35f, 0.6f, 0.3f, 1});
    back->SetSortingOrder(-100);
    const char* kinds[] = {"red.svg", "green.svg", "blue.svg", "disc.svg"};
    for (int i = 0; i < 59; ++i) {
        auto* r = world.CreateObject("unit")->AddComponent<eng::SpriteRenderer>();
        r->SetSprite({kArt + kinds[i % 4], {1.0f, 1.2f}, {0.5f, 0.0f}});
        r->transform()->SetPosition({-9.0f + (i % 12) * 1.6f, 3.5f - (i / 12) * 1.63f});
        if (i % 10 == 0) r->transform()->SetLocalRotation(10.0f);
        r->SetSortingOrder(i / 12);
    }
}

using Builder = void (*)(eng::World&);

void DrawFrames(benchmark::State& state, SDL_Renderer* renderer, Builder build, const char* shot = nullptr) {
    test::Harness h;
    build(h.world());
    auto& rs = h.world().Service<eng::RenderSystem>();
    rs.UseSdlRenderer(renderer);
    // The scene stands still, so the renderer would skip every frame after the first: draw each
    // one whole, which is what this measures.
    rs.SetSkipUnchangedFrames(false);
    rs.SetPartialRedraw(false);
    h.world().Draw();  // rasterise the art once
    for (auto _ : state) {
        h.world().Draw();
        SDL_RenderFlush(renderer);
        // Reading one pixel waits for the GPU, so the time is the frame's, not its submission.
        Uint32 px = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        benchmark::DoNotOptimize(px);
    }
    state.counters["sprites"] = static_cast<double>(rs.drawList().items().size());
    const char* folder = std::getenv("LAWN_BENCH_SHOT");
    if (shot && folder) {
        int w = 0, hgt = 0;
        SDL_GetRendererOutputSize(renderer, &w, &hgt);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, hgt, 32, SDL_PIXELFORMAT_ARGB8888);
        if (s && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0)
            IMG_SavePNG(s, (std::string(folder) + "/" + shot + ".png").c_str());
        if (s) SDL_FreeSurface(s);
    }
    rs.UseSdlRenderer(nullptr);
}

SDL_Renderer* MakeSoftware(SDL_Surface*& surface) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    return surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
}

void DrawSoftware(benchmark::State& state, Builder build, const char* shot) {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sw = MakeSoftware(surface);
    if (!sw) {
        state.SkipWithError("software renderer could not be made");
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    DrawFrames(state, sw, build, shot);
    SDL_DestroyRenderer(sw);
    SDL_FreeSurface(surface);
}

void BM_DrawSoftware1920(benchmark::State& state) { DrawSoftware(state, BuildScene, "battle"); }
BENCHMARK(BM_DrawSoftware1920)->Unit(benchmark::kMillisecond);

void BM_DrawSoftwareSimple1920(benchmark::State& state) { DrawSoftware(state, BuildSimpleScene, "start"); }
BENCHMARK(BM_DrawSoftwareSimple1920)->Unit(benchmark::kMillisecond);

void DrawAccelerated(benchmark::State& state, Builder build, const char* shot) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError((std::string("no video: ") + SDL_GetError()).c_str());
        return;
    }
    SDL_Window* win = SDL_CreateWindow("bench", 0, 0, 1920, 1080, SDL_WINDOW_HIDDEN);
    SDL_Renderer* gpu =
        win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    SDL_RendererInfo info{};
    if (gpu) SDL_GetRendererInfo(gpu, &info);
    if (!gpu || std::string(info.name) == "software") {
        std::string why = std::string("no accelerated renderer on this machine, skipped (") +
                          (gpu ? "only software" : SDL_GetError()) + ")";
        if (gpu) SDL_DestroyRenderer(gpu);
        if (win) SDL_DestroyWindow(win);
        state.SkipWithError(why.c_str());
        return;
    }
    state.SetLabel(info.name);
    DrawFrames(state, gpu, build, shot);
    SDL_DestroyRenderer(gpu);
    SDL_DestroyWindow(win);
}

void BM_DrawAccelerated1920(benchmark::State& state) { DrawAccelerated(state, BuildScene, "battle_gl"); }
BENCHMARK(BM_DrawAccelerated1920)->Unit(benchmark::kMillisecond);

void BM_DrawAcceleratedSimple1920(benchmark::State& state) {
    DrawAccelerated(state, BuildSimpleScene, "start_gl");
}
BENCHMARK(BM_DrawAcceleratedSimple1920)->Unit(benchmark::kMillisecond);

}  // namespace
