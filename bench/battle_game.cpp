// The heavy battle (tools/HeavyBattle.h) with all the game's logic.
//
// BM_GameBattleFrame is one simulated frame, headless; BM_GameBattleFrameDrawn adds drawing the
// first yard at 1920x1080 through the software renderer. bench_battle_frame measures the same
// scene reduced to the engine's own share (about 1,000 objects).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/GameObject.h"
#include "tools/HeavyBattle.h"

namespace {

using Battle = battle::HeavyBattle;

void Measure(benchmark::State& state, eng::World& w, Battle& b, bool draw) {
    double live = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        w.Step(0.01f);
        if (draw) w.Draw();
        state.PauseTiming();
        live += b.Live();
        ++frames;
        b.TopUp();
        state.ResumeTiming();
    }
    state.counters["projectiles"] = frames ? live / static_cast<double>(frames) : 0.0;
    state.counters["zombies"] = static_cast<double>(b.scene.zombies->zombies.size());
    state.counters["plants"] = static_cast<double>(b.scene.plants->plants.size());
    state.counters["objects"] = static_cast<double>(w.ObjectCount());
}

void BM_GameBattleFrame(benchmark::State& state) {
    eng::World w;
    Battle b(w);
    for (int i = 0; i < 300; ++i) {  // three seconds: volleys under way, zombies walking
        w.Step(0.01f);
        b.TopUp();
    }
    Measure(state, w, b, false);
}
BENCHMARK(BM_GameBattleFrame)->Unit(benchmark::kMicrosecond);

void BM_GameBattleFrameDrawn(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sw = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sw) {
        state.SkipWithError("software renderer could not be made");
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    {
        eng::World w;
        Battle b(w);
        auto& rs = w.Service<eng::RenderSystem>();
        rs.UseSdlRenderer(sw);
        rs.SetSkipUnchangedFrames(false);
        rs.SetPartialRedraw(false);
        for (int i = 0; i < 300; ++i) {
            w.Step(0.01f);
            b.TopUp();
        }
        w.Draw();  // the art is rasterised once, before the measurement
        Measure(state, w, b, true);
        state.counters["sprites"] = static_cast<double>(rs.drawList().items().size());
        // What the software renderer keeps beside the art after the run (baked pictures, planes,
        // its own targets), in MB: the same after a short run as after a long one.
        if (const eng::SdlBackend* backend = rs.sdlBackend())
            state.counters["kept_MB"] = static_cast<double>(backend->softKeptBytes()) / (1 << 20);
        if (const char* folder = std::getenv("LAWN_BENCH_SHOT"))
            IMG_SavePNG(surface, (std::string(folder) + "/battle_game.png").c_str());
        rs.UseSdlRenderer(nullptr);
    }
    SDL_DestroyRenderer(sw);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_GameBattleFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
