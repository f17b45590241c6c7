// A heavy battle's frame as the engine sees it: three yards of five lanes, 150 walkers on
// kinematic bodies, 135 plants that shoot on a routine, 300 projectiles flying along their lanes
// and hitting the walkers. Each unit carries a behaviour, a collider and a sprite child, as the
// game's units do; the game's own logic is reduced to what drives the engine (moves, hits, waits).
// The drawn frame adds the first yard's backdrop and draws what the camera sees through the
// software renderer into a 1920x1080 surface, as the game does on a machine without a GPU.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

namespace {

constexpr int kYards = 3;
constexpr int kLanes = 5;
constexpr float kLaneGap = 1.63f;
constexpr float kYardGap = 30.0f;

float LaneY(int yard, int lane) { return static_cast<float>(yard) * kYardGap + 3.26f - kLaneGap * lane; }

void AddSprite(eng::World& w, eng::GameObject* root, const char* art, int order) {
    eng::GameObject* body = w.CreateObject("Animation", root->transform());
    auto* r = body->AddComponent<eng::SpriteRenderer>();
    r->SetSprite({art, {1.0f, 1.2f}, {0.5f, 0.0f}});
    r->SetSortingOrder(order);
}

class Walker : public eng::Behaviour {
public:
    float hp = 1e9f;
    float startX = 10.0f;
    void Start() override { StartRoutine(Groan()); }
    void FixedUpdate() override {
        auto* b = GetComponent<eng::Rigidbody2D>();
        if (b->position().x < -8.0f) b->SetPosition({startX, b->position().y});
    }
    void OnTriggerEnter2D(eng::Collider2D* other) override {
        if (other->gameObject()->tag() == "Bullet") hp -= 20.0f;
    }

private:
    eng::Routine Groan() {
        for (;;) co_await eng::Wait(world().random().Range(1.0f, 3.0f));
    }
};

class Shot : public eng::Behaviour {
public:
    eng::Vec2 home;
    void FixedUpdate() override {
        auto* b = GetComponent<eng::Rigidbody2D>();
        if (b->position().x > 11.0f) b->SetPosition(home);
    }
    void OnTriggerEnter2D(eng::Collider2D* other) override {
        // A hit sends the shot back to its plant, as a pooled shot comes back out of the pool.
        if (other->gameObject()->tag() == "Zombie") GetComponent<eng::Rigidbody2D>()->SetPosition(home);
    }
};

class Shooter : public eng::Behaviour {
public:
    int shots = 0;
    void Start() override { StartRoutine(Fire()); }
    void Update() override {}

private:
    eng::Routine Fire() {
        for (;;) {
            co_await eng::Wait(1.4f);
            ++shots;
        }
    }
};

void BuildBattle(eng::World& w) {
    eng::Random& rnd = w.random();
    for (int yard = 0; yard < kYards; ++yard) {
        for (int i = 0; i < 45; ++i) {
            int lane = i % kLanes;
            eng::Vec2 at{-5.4f + 1.36f * static_cast<float>(i / kLanes), LaneY(yard, lane)};
            auto* plant = w.CreateObject("Plant");
            plant->transform()->SetPosition(at);
            plant->AddComponent<eng::BoxCollider2D>()->SetSize({0.8f, 1.0f});
            plant->AddComponent<Shooter>();
            AddSprite(w, plant, "art/plants/PeaShooter/head.svg", lane * 200 + 30);
        }
        for (int i = 0; i < 50; ++i) {
            int lane = i % kLanes;
            auto* z = w.CreateObject("Zombie");
            z->SetTag("Zombie");
            float x = rnd.Range(-6.0f, 10.0f);
            z->transform()->SetPosition({x, LaneY(yard, lane)});
            z->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 1.2f});
            z->AddComponent<eng::Rigidbody2D>()->SetVelocity({-0.2f, 0});
            z->AddComponent<Walker>()->startX = 10.0f;
            AddSprite(w, z, "art/zombies/Zombie/body.svg", lane * 200 + 50);
        }
        for (int i = 0; i < 100; ++i) {
            int lane = i % kLanes;
            auto* s = w.CreateObject("Bullet");
            s->SetTag("Bullet");
            eng::Vec2 home{-5.0f, LaneY(yard, lane) + 0.6f};
            s->transform()->SetPosition({rnd.Range(-5.0f, 11.0f), home.y});
            s->AddComponent<eng::CircleCollider2D>()->SetRadius(0.15f);
            s->AddComponent<eng::Rigidbody2D>()->SetVelocity({6.0f, 0});
            s->AddComponent<Shot>()->home = home;
            AddSprite(w, s, "art/sprites/MoneyBag.svg", lane * 200 + 100);
        }
    }
}

// One simulated frame of the whole battle, headless (no drawing).
void BM_BattleFrame(benchmark::State& state) {
    test::Harness h(0.01f);
    eng::World& w = h.world();
    BuildBattle(w);
    h.StepFrames(20);  // Start, first contacts, routines under way
    for (auto _ : state) w.Step(0.01f);
    state.counters["objects"] = static_cast<double>(w.ObjectCount());
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// The same frame, then drawn: simulation and drawing of the first yard at 1920x1080 through the
// software renderer. Every frame is drawn whole: the renderer would skip a frame without a physics
// step (nothing moved) and redraw only the changed box of the others, which depends on the frame
// rate; this is the cost of the frame it has to draw. LAWN_BENCH_SHOT=folder keeps the last frame
// there as battle_frame.png.
void BM_BattleFrameDrawn(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sw = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sw) {
        state.SkipWithError("software renderer could not be made");
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    {
        test::Harness h(0.01f);
        eng::World& w = h.world();
        w.CreateObject("Main Camera")->AddComponent<eng::Camera>();
        auto* back = w.CreateObject("Backdrop")->AddComponent<eng::SpriteRenderer>();
        back->SetSprite({"art/yard/FrontYardDay.svg", {21.4f, 12.0f}, {0.5f, 0.5f}});
        back->SetSortingOrder(-100);
        BuildBattle(w);
        auto& rs = w.Service<eng::RenderSystem>();
        rs.UseSdlRenderer(sw);
        rs.SetSkipUnchangedFrames(false);
        rs.SetPartialRedraw(false);
        h.StepFrames(20);
        w.Draw();  // the art is rasterised once, before the measurement
        const unsigned long drawnBefore = rs.framesDrawn();
        for (auto _ : state) {
            w.Step(0.01f);
            w.Draw();
        }
        state.counters["sprites"] = static_cast<double>(rs.drawList().items().size());
        state.counters["drawn"] = benchmark::Counter(static_cast<double>(rs.framesDrawn() - drawnBefore),
                                                     benchmark::Counter::kAvgIterations);
        if (const char* folder = std::getenv("LAWN_BENCH_SHOT"))
            IMG_SavePNG(surface, (std::string(folder) + "/battle_frame.png").c_str());
        rs.UseSdlRenderer(nullptr);
    }
    SDL_DestroyRenderer(sw);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BattleFrameDrawn)->Unit(benchmark::kMicrosecond);

// An empty World's frame: the fixed cost every frame pays.
void BM_EmptyFrame(benchmark::State& state) {
    test::Harness h(0.01f);
    for (auto _ : state) h.world().Step(0.01f);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kNanosecond);

}  // namespace
