// Cost of advancing and drawing the clips of a crowded yard.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimLibrary.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/RenderSystem.h"
#include "support/Harness.h"

namespace {

// Builds the clip that both benchmarks register as "crowd": twelve parts, p0 to p11, share one
// sprite, and a 48-frame "walk" covers frames 0 to 47. Only p0 has a track, turning from 0 to 30
// across that range.
eng::Clip CrowdClip() {
    std::string json = R"({"parts": [)";
    for (int i = 0; i < 12; ++i)
        json +=
            std::string(i ? "," : "") + R"({"name": "p)" + std::to_string(i) + R"(", "sprite": "art/x.svg"})";
    json +=
        R"(], "sequences": [{"name": "walk", "first": 0, "count": 48}], "tracks": {"p0": [{"frame": 0, "rot": 0}, {"frame": 47, "rot": 30}]}})";
    std::string error;
    return eng::Clip::Parse(json, &error);
}

void BM_AdvanceClips(benchmark::State& state) {
    test::Harness h(0.01f);
    h.world().Service<eng::AnimLibrary>().AddClip("crowd", CrowdClip());
    long frames = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto* p = h.world().CreateObject("u")->AddComponent<eng::ClipPlayer>();
        p->SetClip("crowd");
        // Rates cycle through 1, 2, 3 and 4, so 300 players split into 75 at each speed.
        p->SetPlayRate(1.0f + static_cast<float>(i % 4));
        // The listener adds the cost of a callback to each frame change; it holds a reference to
        // the local counter, so the world must not step after this function returns.
        p->onFrameChanged.Add(p, [&frames](eng::ClipPlayer&) { ++frames; });
    }
    for (auto _ : state) h.world().Step(0.01f);
    benchmark::DoNotOptimize(frames);
}
BENCHMARK(BM_AdvanceClips)->Arg(300);

void BM_DrawClips(benchmark::State& state) {
    test::Harness h(0.01f);
    h.world().Service<eng::AnimLibrary>().AddClip("crowd", CrowdClip());
    for (int i = 0; i < state.range(0); ++i)
        h.world().CreateObject("u")->AddComponent<eng::ClipPlayer>()->SetClip("crowd");
    // No Step runs here, so the time covers gathering the draw list without advancing the world or
    // rendering.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            h.world().Service<eng::RenderSystem>().BuildDrawList(h.world()).items().size());
}
BENCHMARK(BM_DrawClips)->Arg(300);

}  // namespace
