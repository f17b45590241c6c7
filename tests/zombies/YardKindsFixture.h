#pragma once
// A battle of the whole game on one front yard (or the back yard) for the zombie kinds with
// tricks of their own: every class of the game registered, real plants from the plant factory,
// zombies from the zombie factory, stepped at 0.01 s.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/GameConf.h"
#include "core/Grid.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "plants/PlantBase.h"
#include "plants/RunYard.h"
#include "support/BattleFixture.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace test {

struct YardKindsFixture : BattleFixture {
    explicit YardKindsFixture(bool backYard = false) : BattleFixture(0.01f) {
        if (backYard)
            BackYardBattle(*this);
        else
            Battle();
        sky->DirectSetTime(600, false);  // by day: nothing sleeps
    }
    Grid* Cell(int column, int lane) const {
        for (Grid* g : Yard()->GridList())
            if (g->Point.x == column && g->Point.y == lane) return g;
        return nullptr;
    }
    // A zombie of the kind from the factory, registered standing on the cell (dx to its right).
    template <class K = ZombieBase>
    K* Spawn(ZombieType kind, Grid* at, float dx = 0.0f) {
        ZombieBase* z = zm->GetNewZombie(kind);
        if (!z || !at) return nullptr;
        zm->UpdateZombie(kind, z, at->Position + eng::Vec2{dx, 0.0f}, at->Point.y);
        return dynamic_cast<K*>(z);
    }
    // A zombie of the kind entering its lane at the right edge, as a wave sends it.
    template <class K = ZombieBase>
    K* Enter(ZombieType kind, int lane) {
        Grid* g = Cell(8, lane);
        ZombieBase* z = zm->GetNewZombie(kind);
        if (!z || !g) return nullptr;
        zm->UpdateZombie(kind, z, {zm->CreateX, g->Position.y}, lane);
        return dynamic_cast<K*>(z);
    }
    // A real plant of the kind on an empty land cell, as its main plant.
    PlantBase* Plant(PlantType kind, Grid* cell) { return PlaceOnLand(kind, cell); }
    int Change(ZombieBase* z) const { return z->animator ? z->animator->GetInteger("Change") : -1; }
    std::string AnimState(ZombieBase* z) const { return z->animator ? z->animator->currentStateName() : ""; }
    bool ColliderOn(ZombieBase* z) const { return z->capsuleCollider2D && z->capsuleCollider2D->enabled(); }
    // Steps until pred holds or the time runs out; whether it held.
    template <class F>
    bool StepUntil(F pred, float seconds) {
        for (float t = 0.0f; t < seconds; t += h.dt()) {
            if (pred()) return true;
            h.StepFrames(1);
        }
        return pred();
    }
    // A line of the headless run's log: what the kind did, when.
    void Act(const char* run, const std::string& what) {
        std::printf("[ %s ] %6.2f s  %s\n", run, static_cast<double>(h.world().time().time), what.c_str());
        acts.push_back(what);
    }
    std::vector<std::string> acts;
};

}  // namespace test
