// Rasterising the start scene's largest pictures, the menu's backdrop and the dialog's dimming
// sheet, at the sizes a first start at 1280x720 and at 1920x1080 asks for: in one call of the
// rasteriser (as before the bands), in bands one after the other on one thread, and in bands on
// the art helpers (a batch of the software renderer's texture cache, textures made too; wall
// time). Arguments: 0 = the 1280x720 size, 1 = the 1920x1080 size.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/TextureCache.h"

namespace {

struct Asked {
    const char* path;
    int w, h;
};
// The buckets a first start asks for (the menu's backdrop, then the dimming sheet).
const Asked kBackdrop[] = {{"startscene/MenuBackdrop.svg", 2017, 1032},
                           {"startscene/MenuBackdrop.svg", 3153, 1613}};
const Asked kDim[] = {{"ui/ModalDim.svg", 1613, 825}, {"ui/ModalDim.svg", 2522, 1290}};

std::string Full(const Asked& a) { return std::string(LAWN_SOURCE_ASSETS) + "/art/" + a.path; }

void Whole(benchmark::State& state, const Asked* table) {
    const Asked& a = table[state.range(0)];
    size_t size = 0;
    void* bytes = SDL_LoadFile(Full(a).c_str(), &size);
    for (auto _ : state) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, a.w, a.h);
        SDL_RWclose(rw);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        benchmark::DoNotOptimize(argb);
        SDL_FreeSurface(argb);
    }
    SDL_free(bytes);
}

void BandsOneThread(benchmark::State& state, const Asked* table) {
    const Asked& a = table[state.range(0)];
    for (auto _ : state) {
        SDL_Surface* s = eng::TextureCache::LoadSurface(Full(a), a.w, a.h);
        benchmark::DoNotOptimize(s);
        SDL_FreeSurface(s);
    }
}

void BandsOnHelpers(benchmark::State& state, const Asked* table) {
    const Asked& a = table[state.range(0)];
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    for (auto _ : state) {
        eng::TextureCache cache(renderer);
        cache.BeginBatch();
        cache.Get(Full(a), static_cast<float>(a.w), static_cast<float>(a.h));
        cache.EndBatch();
        benchmark::DoNotOptimize(cache.Get(Full(a), static_cast<float>(a.w), static_cast<float>(a.h)));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

void BM_BackdropWhole(benchmark::State& s) { Whole(s, kBackdrop); }
void BM_BackdropBandsOneThread(benchmark::State& s) { BandsOneThread(s, kBackdrop); }
void BM_BackdropBandsOnHelpers(benchmark::State& s) { BandsOnHelpers(s, kBackdrop); }
void BM_DimWhole(benchmark::State& s) { Whole(s, kDim); }
void BM_DimBandsOnHelpers(benchmark::State& s) { BandsOnHelpers(s, kDim); }

BENCHMARK(BM_BackdropWhole)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BackdropBandsOneThread)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BackdropBandsOnHelpers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DimWhole)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DimBandsOnHelpers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
