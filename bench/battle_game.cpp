// The heavy battle (tools/HeavyBattle.h) with all the game's logic.
//
// BM_GameBattleFrame is one simulated frame, headless; BM_GameBattleFrameDrawn adds drawing the
// first yard at 1920x1080 through the software renderer, BM_GameBattleFrameDrawnNight the same at
// night with the yard's lamps burning. bench_battle_frame measures the same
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

// minute: the clock's minute before the measurement (-1: the bench's noon). At night the yard's
// lamps burn, and their unlit heads and glows split the lit items into runs of their own.
void DrawnBattle(benchmark::State& state, int minute, const char* shot) {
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
        rs.UseSdlRenderer(sw, surface);  // as into a window's surface, which the frame goes to
        rs.SetSkipUnchangedFrames(false);
        rs.SetPartialRedraw(false);
        if (minute >= 0)
            if (SkyManager* sky = SkyManager::Instance()) sky->DirectSetTime(minute, false);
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
            IMG_SavePNG(surface, (std::string(folder) + "/" + shot).c_str());
        rs.UseSdlRenderer(nullptr);
    }
    SDL_DestroyRenderer(sw);
    SDL_FreeSurface(surface);
}

void BM_GameBattleFrameDrawn(benchmark::State& state) { DrawnBattle(state, -1, "battle_game.png"); }
BENCHMARK(BM_GameBattleFrameDrawn)->Unit(benchmark::kMicrosecond);

// The same battle at night (minute 1300: the global light down, the lamps burning).
void BM_GameBattleFrameDrawnNight(benchmark::State& state) { DrawnBattle(state, 1300, "battle_night.png"); }
BENCHMARK(BM_GameBattleFrameDrawnNight)->Unit(benchmark::kMicrosecond);

}  // namespace
