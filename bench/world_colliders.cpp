// A whole World frame with 1,000 objects that each carry a behaviour, a running routine and a
// collider (a third of them on moving bodies): the engine's share of a battle frame.
#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/Harness.h"

namespace {

// Exercises Update, FixedUpdate with a component lookup, a trigger callback and a routine in one
// behaviour, each with very little arithmetic of its own.
class Unit : public eng::Behaviour {
public:
    float hp = 100;
    int hits = 0;
    void Start() override { StartRoutine(Pulse()); }
    void Update() override { hp -= 0.001f; }
    void FixedUpdate() override {
        if (auto* b = GetComponent<eng::Rigidbody2D>()) {
            float x = b->position().x;
            // The velocity is tested as well as the position, so a unit past the bound turns only
            // while it heads outward. At x = 10.05 with velocity 6 it flips to -6; if the next
            // step still finds it past 10, it is left alone instead of flipping back.
            if ((x > 10 && b->velocity().x > 0) || (x < -10 && b->velocity().x < 0))
                b->SetVelocity(-1.0f * b->velocity());
        }
    }
    void OnTriggerEnter2D(eng::Collider2D*) override { ++hits; }

private:
    eng::Routine Pulse() {
        for (;;) {
            co_await eng::Wait(0.1f);
            hp += 0.01f;
            co_await eng::FixedStep();
        }
    }
};

void BM_WorldFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    test::Harness h(0.01f);
    eng::World& w = h.world();
    for (int i = 0; i < n; ++i) {
        auto* go = w.CreateObject("unit");
        float lane = static_cast<float>(i % 5) * 1.2f - 2.4f;
        go->transform()->SetPosition({w.random().Range(-10.0f, 10.0f), lane});
        // Five lanes against three kinds: the pairing repeats every 15 objects, so each lane holds
        // all three kinds.
        if (i % 3 == 0) {
            go->SetTag("Zombie");
            go->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 1.0f});
            go->AddComponent<eng::Rigidbody2D>()->SetVelocity({-0.3f, 0});
        } else if (i % 3 == 1) {
            go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.15f);
            go->AddComponent<eng::Rigidbody2D>()->SetVelocity({6.0f, 0});
        } else {
            // No body is added here, so the lookup in Unit::FixedUpdate finds nothing and these
            // objects get no velocity.
            go->AddComponent<eng::BoxCollider2D>()->SetSize({0.8f, 0.8f});
        }
        go->AddComponent<Unit>();
    }
    h.StepFrames(10);  // Start, first sort, routines under way
    for (auto _ : state) w.Step(0.01f);
    state.counters["objects"] = static_cast<double>(w.ObjectCount());
}
BENCHMARK(BM_WorldFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
