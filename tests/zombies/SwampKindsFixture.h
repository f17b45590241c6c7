#pragma once
// A battle of the whole game on one swamp yard (the back swamp with its tomb, or the swamp front
// with its stepped lanes and totem) by day, for the swamp kinds' headless runs: the helpers of
// KindPlayFixture, on that yard alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "engine/anim/Animator.h"
#include "plants/RunYard.h"
#include "support/BattleFixture.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace test {

struct SwampKindsFixture : BattleFixture {
    // yard: "BackSwamp" or "FrontSwamp" (the swamp front).
    explicit SwampKindsFixture(const char* yard = "BackSwamp", float dt = 0.01f) : BattleFixture(dt) {
        lv->ResetData();
        maps->CreateMap({TemplateRef(yard)});
        cam->SetPosition(0.0f, 0.0f);
        lvm->currLVState = LVState::Fighting;
        lv->SetupTime = {0.0f, 0.0f};
        sky->DirectSetTime(600, false);  // by day: no plant falls asleep
        h.StepFrames(1);
    }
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
    PlantBase* Stack(Grid* cell, std::initializer_list<PlantType> kinds) {
        PlantBase* last = nullptr;
        for (PlantType k : kinds) last = PlaceAsPlayer(k, cell);
        return last;
    }
    double Now() { return h.world().time().time; }
    bool StepUntil(const std::function<bool()>& test, float seconds) {
        const double end = Now() + seconds;
        while (Now() < end) {
            if (test()) return true;
            h.StepFrames(1);
        }
        return test();
    }
    static int Change(const ZombieBase* z) { return z->animator ? z->animator->GetInteger("Change") : -1; }
    // A line of a headless run's log: what the kind did, when.
    void Act(const char* run, const std::string& what) {
        std::printf("[ %s ] %6.2f s  %s\n", run, Now(), what.c_str());
        acts.push_back(what);
    }
    std::vector<std::string> acts;
};

}  // namespace test
