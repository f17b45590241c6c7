// The trigger pass (bodies move, sweep-and-prune, enter/stay/exit dispatch) at growing collider
// counts. The field widens with the count, so density stays that of one yard: the pass should grow
// about linearly, not with the square of the count.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/Harness.h"

namespace {

class Counter : public eng::Behaviour {
public:
    int touches = 0;
    void OnTriggerEnter2D(eng::Collider2D*) override { ++touches; }
    void OnTriggerStay2D(eng::Collider2D*) override { ++touches; }
    void OnTriggerExit2D(eng::Collider2D*) override { --touches; }
};

struct Battle {
    test::Harness h{0.02f};
    std::vector<eng::Rigidbody2D*> bodies;
    float halfWidth = 0;

    explicit Battle(int n) {
        eng::World& w = h.world();
        eng::Random& rng = w.random();
        halfWidth = n * 0.02f;  // 25 units per unit of field width over five lanes
        for (int i = 0; i < n; ++i) {
            float lane = static_cast<float>(i % 5) * 1.2f - 2.4f;
            float x = (rng.Range(0.0f, 1.0f) * 2.0f - 1.0f) * halfWidth;
            auto* go = w.CreateObject("unit");
            go->transform()->SetPosition({x, lane + (rng.Range(0.0f, 1.0f) - 0.5f) * 0.3f});
            int kind = i % 10;
            if (kind < 3) {  // walkers going left
                go->SetTag("Zombie");
                go->AddComponent<eng::CapsuleCollider2D>()->SetSize({0.4f, 1.0f});
                auto* b = go->AddComponent<eng::Rigidbody2D>();
                b->SetVelocity({-0.3f, 0});
                bodies.push_back(b);
            } else if (kind < 8) {  // projectiles going right
                go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.15f);
                auto* b = go->AddComponent<eng::Rigidbody2D>();
                b->SetVelocity({6.0f, 0});
                bodies.push_back(b);
            } else {  // plants standing in their cells, some a little off the lanes
                go->AddComponent<eng::BoxCollider2D>()->SetSize({0.8f, 0.8f});
            }
            go->AddComponent<Counter>();
        }
        Pass();  // first sort and first contacts
    }

    void Pass() {
        auto& pw = h.world().Service<eng::PhysicsWorld>();
        pw.MoveBodies(0.02f);
        pw.UpdateContacts();
        // Turn back at the field's ends so the run reaches a steady state.
        for (auto* b : bodies) {
            float x = b->position().x;
            eng::Vec2 v = b->velocity();
            if ((x > halfWidth && v.x > 0) || (x < -halfWidth && v.x < 0)) b->SetVelocity({-v.x, v.y});
        }
    }
};

void BM_TriggerPass(benchmark::State& state) {
    Battle battle(static_cast<int>(state.range(0)));
    for (auto _ : state) battle.Pass();
    auto& pw = battle.h.world().Service<eng::PhysicsWorld>();
    state.counters["contacts"] = static_cast<double>(pw.contactCount());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TriggerPass)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
