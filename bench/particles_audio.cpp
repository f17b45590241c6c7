// Cost of the frame's effects: 40 particle systems of about 100 live particles each, stepped and
// gathered into the draw list; and synthesising a clip and a tune on first use.
#include <benchmark/benchmark.h>

#include "engine/audio/ClipBank.h"
#include "engine/audio/Synth.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace {

void BM_ParticleFrame(benchmark::State& state) {
    eng::World world;
    for (int i = 0; i < 40; ++i) {
        auto* ps = world.CreateObject("fx")->AddComponent<eng::ParticleSystem>();
        ps->settings.emissionRate = 100;
        ps->settings.lifetimeMin = ps->settings.lifetimeMax = 1.0f;
        ps->settings.gravity = {0, -2};
    }
    for (int i = 0; i < 120; ++i) world.Step(0.01f);  // reach the steady state
    auto& render = world.Service<eng::RenderSystem>();
    const bool draw = state.range(0) != 0;
    for (auto _ : state) {
        world.Step(0.01f);
        if (draw) benchmark::DoNotOptimize(render.BuildDrawList(world).items().size());
    }
}
// 0: simulation only; 1: also the draw list.
BENCHMARK(BM_ParticleFrame)->Arg(0)->Arg(1);

void BM_SynthesiseEffect(benchmark::State& state) {
    eng::World world;
    eng::ClipBank bank;
    auto recipe = bank.RecipeFor("splat1");
    for (auto _ : state) benchmark::DoNotOptimize(eng::Synth::Render(recipe, 1).size());
}
BENCHMARK(BM_SynthesiseEffect);

void BM_SynthesiseTune(benchmark::State& state) {
    eng::World world;
    eng::ClipBank bank;
    auto recipe = bank.RecipeFor("LawnDayTune");
    for (auto _ : state) benchmark::DoNotOptimize(eng::Synth::Render(recipe, 1).size());
}
BENCHMARK(BM_SynthesiseTune)->Unit(benchmark::kMillisecond);

}  // namespace
