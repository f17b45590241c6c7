#pragma once
// A battle by day with every class of the game bound (real plants, real zombie kinds from their
// templates and rows), on the front yard as a level's battle sets it up, or on one yard of the
// test's choice alone (the back swamp with its tomb, the swamp front with its stepped lanes and
// totem); and what the kind tests ask of it: zombies set up where a test wants them or entering as
// a wave sends them, plants stacked as the seed bank stacks them, time stepped until something
// holds, the coin rolls counted, and a headless run's log.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/Grid.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "plants/RunYard.h"
#include "support/BattleFixture.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace test {

struct KindPlayFixture : BattleFixture {
    int coinRolls = 0;

    // The front yard of BattleFixture::Battle.
    explicit KindPlayFixture(float dt = 0.01f) : BattleFixture(dt) {
        Battle(1);
        ByDay();
    }
    // The yard of that template alone ("BackSwamp", "FrontSwamp"), with a frame stepped.
    explicit KindPlayFixture(const char* yard, float dt = 0.01f) : BattleFixture(dt) {
        BattleOn({TemplateRef(yard)});
        ByDay();
        h.StepFrames(1);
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
    // A zombie of the kind entering its lane at the yard's right edge (or at x), as a wave sends it.
    template <class K = ZombieBase>
    K* Enter(ZombieType kind, int lane, float x = 0.0f) {
        Grid* g = Cell(8, lane);
        if (!g) return nullptr;
        return Spawn<K>(kind, {x != 0.0f ? x : zm->CreateX, g->Position.y}, lane);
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
    // The zombies of class K: the live ones, then the hypnotised ones.
    template <class K>
    std::vector<K*> Zombies() {
        std::vector<K*> out;
        for (auto& r : zm->zombies)
            if (auto* z = dynamic_cast<K*>(r.Get())) out.push_back(z);
        for (auto& r : zm->hypnoZombies)
            if (auto* z = dynamic_cast<K*>(r.Get())) out.push_back(z);
        return out;
    }
    // A line of a headless run's log: what the kind did, when.
    void Act(const char* run, const std::string& what) {
        std::printf("[ %s ] %6.2f s  %s\n", run, Now(), what.c_str());
        acts.push_back(what);
    }
    std::vector<std::string> acts;

private:
    // By day (no plant falls asleep), the coin rolls counted.
    void ByDay() {
        sky->DirectSetTime(600, false);
        ZombieHooks& hooks = ZombieHooks::Of(h.world());
        auto roll = hooks.dropCoin;
        hooks.dropCoin = [this, roll](float x, float y, bool always) {
            ++coinRolls;
            if (roll) roll(x, y, always);
        };
    }
};

}  // namespace test
