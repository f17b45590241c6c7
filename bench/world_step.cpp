// Cost of one World frame: an empty World, and 1,000 objects whose behaviours do a little work
// in Update and run routines (a scaled-wait loop and a fixed-step loop each).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace {

class Walker : public eng::Behaviour {
public:
    float speed = 0.5f;
    int ticks = 0;

    void Start() override {
        StartRoutine(Bob());
        StartRoutine(Drift());
    }
    void Update() override {
        eng::Transform* t = transform();
        eng::Vec2 p = t->localPosition();
        p.x -= speed * world().time().deltaTime;
        if (p.x < -10.0f) p.x = 10.0f;
        t->SetLocalPosition(p);
    }

private:
    eng::Routine Bob() {
        for (;;) {
            float dt = co_await eng::Wait(0.05f);
            transform()->Rotate(dt * 10.0f);
            ++ticks;
        }
    }
    eng::Routine Drift() {
        for (;;) {
            co_await eng::FixedStep();
            ++ticks;
        }
    }
};

void BM_EmptyWorldFrame(benchmark::State& state) {
    eng::World world;
    for (auto _ : state) world.Step(0.01f);
}
BENCHMARK(BM_EmptyWorldFrame);

void BM_WorldFrame(benchmark::State& state) {
    eng::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* obj = world.CreateObject("walker");
        obj->transform()->SetLocalPosition(
            {static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) * 0.1f});
        obj->AddComponent<Walker>();
    }
    world.Step(0.01f);  // Start and first waits out of the measurement
    for (auto _ : state) world.Step(0.01f);
    state.counters["objects"] = count;
    state.counters["routines"] = static_cast<double>(world.scheduler().RunningCount());
}
BENCHMARK(BM_WorldFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Units that spend most of their time waiting, as plants between shots and walkers between
// groans do: 2,000 routines on waits of 0.5-3 s, so few come due in any one frame.
class Idler : public eng::Behaviour {
public:
    int ticks = 0;
    void Start() override {
        StartRoutine(Loop(1.0f, 3.0f));
        StartRoutine(Loop(0.5f, 2.0f));
    }

private:
    eng::Routine Loop(float lo, float hi) {
        for (;;) {
            co_await eng::Wait(world().random().Range(lo, hi));
            ++ticks;
        }
    }
};

void BM_WorldFrameIdleRoutines(benchmark::State& state) {
    eng::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) world.CreateObject("idler")->AddComponent<Idler>();
    world.Step(0.01f);
    for (auto _ : state) world.Step(0.01f);
    state.counters["routines"] = static_cast<double>(world.scheduler().RunningCount());
}
BENCHMARK(BM_WorldFrameIdleRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
