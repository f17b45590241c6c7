// The heavy battle with all the game's logic: three front yards (135 cells, every one planted:
// pea shooters of all seven kinds, torchwoods, sunflowers, wall-nuts), 150 basic zombies walking
// in and eating, and 300 projectiles in flight, kept at that count by launching more peas
// between measured frames when hits have spent some. Plants and zombies take no damage, so the
// battle stays at full size for as long as the benchmark runs.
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

#include "core/PoolManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/GameObject.h"
#include "plants/BulletBase.h"
#include "plants/Pea.h"
#include "tools/BattleScene.h"

namespace {

constexpr int kYards = 3;
constexpr int kZombiesPerYard = 50;
constexpr int kProjectiles = 300;

// Columns left to right of every lane.
const PlantType kColumns[9] = {PlantType::SunFlower,   PlantType::PeaShooter, PlantType::Repeater,
                               PlantType::SnowPea,     PlantType::GatlingPea, PlantType::Torchwood,
                               PlantType::ThreePeater, PlantType::SplitPea,   PlantType::WallNut};

struct Battle {
    battle::Scene scene;
    std::vector<eng::Ref<eng::GameObject>> yards;

    explicit Battle(eng::World& w) : scene(w, kYards) {
        scene.plants->PlantInvincible = true;
        scene.zombies->ZombieInvincible = true;
        eng::Random& rnd = w.random();
        for (int y = 0; y < kYards; ++y) {
            yards.emplace_back(scene.maps->GetMap(y)->gameObject());
            for (int lane = 0; lane < 5; ++lane)
                for (int col = 0; col < 9; ++col) scene.Plant(kColumns[col], scene.Cell(y, col, lane));
            for (int i = 0; i < kZombiesPerYard; ++i) scene.Zombie(y, i % 5, rnd.Range(4.0f, 8.4f));
        }
        TopUp();
    }

    // The projectiles in flight: every yard's hung, active, unspent ones.
    int Live() const {
        int n = 0;
        for (auto& y : yards)
            if (eng::GameObject* obj = y.Get())
                for (BulletBase* b : obj->GetComponentsInChildren<BulletBase>())
                    if (!b->isHit) ++n;
        return n;
    }

    // Peas launched from the shooters' columns until kProjectiles fly.
    void TopUp() {
        eng::Random& rnd = scene.world.random();
        for (int n = Live(); n < kProjectiles; ++n) {
            const int yard = rnd.Range(0, kYards), lane = rnd.Range(0, 5);
            Grid* g = scene.Cell(yard, 1, lane);
            eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().Pea);
            if (Pea* p = obj ? obj->GetComponent<Pea>() : nullptr)
                p->Init(20, {g->Position.x + rnd.Range(0.0f, 6.0f), g->Position.y + 0.2f}, lane, {1, 0},
                        lane * 200 + 199, false);
        }
    }
};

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
