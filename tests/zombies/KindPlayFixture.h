#pragma once
// A battle on the front yard by day with every class of the game bound (real plants, real zombie
// kinds from their templates and rows), and what the kind tests ask of it: zombies set up where a
// test wants them, plants stacked as the seed bank stacks them, time stepped until something
// holds, and the coin rolls counted.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Grid.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "plants/RunYard.h"
#include "support/BattleFixture.h"
#include "zombies/ZombieBase.h"

namespace test {

struct KindPlayFixture : BattleFixture {
    int coinRolls = 0;

    explicit KindPlayFixture(float dt = 0.01f) : BattleFixture(dt) {
        Battle(1);
        sky->DirectSetTime(600, false);  // by day: no plant falls asleep
        ZombieHooks& hooks = ZombieHooks::Of(h.world());
        auto roll = hooks.dropCoin;
        hooks.dropCoin = [this, roll](float x, float y, bool always) {
            ++coinRolls;
            if (roll) roll(x, y, always);
        };
    }

    // A zombie of the kind from the factory, set up at the point on the lane as a card's zombie.
    template <class K = ZombieBase>
    K* Spawn(ZombieType kind, eng::Vec2 at, int lane) {
        ZombieBase* z = zm->GetNewZombie(kind);
        if (!z) return nullptr;
        zm->UpdateZombie(kind, z, at, lane);
        return dynamic_cast<K*>(z);
    }
    template <class K = ZombieBase>
    K* Spawn(ZombieType kind, Grid* cell, float dx = 0.0f) {
        return Spawn<K>(kind, cell->Position + eng::Vec2{dx, 0.0f}, cell->Point.y);
    }

    // The plant kinds stacked on the cell in the order given, through the placement rules.
    PlantBase* Stack(Grid* cell, std::initializer_list<PlantType> kinds) {
        PlantBase* last = nullptr;
        for (PlantType k : kinds) last = PlaceAsPlayer(k, cell);
        return last;
    }

    double Now() { return h.world().time().time; }
    // Steps frames until the test holds or `seconds` have passed; true when it held.
    bool StepUntil(const std::function<bool()>& test, float seconds) {
        const double end = Now() + seconds;
        while (Now() < end) {
            if (test()) return true;
            h.StepFrames(1);
        }
        return test();
    }
    static int Change(const ZombieBase* z) { return z->animator ? z->animator->GetInteger("Change") : -1; }
    // Objects of that name active in the scene.
    int Active(const std::string& name) {
        int n = 0;
        std::vector<eng::Transform*> todo;
        for (eng::GameObject* r : h.world().roots()) todo.push_back(r->transform());
        while (!todo.empty()) {
            eng::Transform* t = todo.back();
            todo.pop_back();
            if (!t->gameObject()->activeInHierarchy()) continue;
            if (t->gameObject()->name() == name) ++n;
            for (eng::Transform* c : t->children()) todo.push_back(c);
        }
        return n;
    }
};

}  // namespace test
