#pragma once
#include "board/BackYard.h"
#include "board/Roof.h"
#include "plants/PlantBase.h"
#include "support/WorldFixture.h"

namespace test {

// A bare plant for board tests: no template, any health.
struct TestPlant : PlantBase {
    float maxHp = 300.0f;
    bool eatable = true;
    bool ZombieCanEat() const override { return eatable; }
    PlantType plantType() const override { return PlantType::PeaShooter; }
    float MaxHp() const override { return maxHp; }
};

// The clock, the light, the yard registry and a camera; yards are built on demand.
struct YardFixture : WorldFixture {
    YardFixture() {
        Make<SkyManager, GobalLight, LVManager, MapManager, CameraControl>();
        FrontYard::RegisterClass(h.world());
        BackYard::RegisterClass(h.world());
        Roof::RegisterClass(h.world());
        h.StepFrames(1);  // first frame: the clock's cycle switches on
    }

    // n front yards, stacked 30 apart.
    FrontYard* Build(int n = 1) { return FrontYards(n); }
    // One yard of the named template.
    template <class Kind>
    Kind* BuildOne(const char* name) {
        maps->CreateMap({TemplateRef(name)});
        return dynamic_cast<Kind*>(maps->GetMap(0));
    }
    // A plant standing on the cell as its main plant.
    TestPlant* Plant(Grid* g, float maxHp = 300.0f, bool hypno = false) {
        auto* p = h.Make<TestPlant>("Plant");
        p->maxHp = maxHp;
        p->hp = maxHp;
        p->isHypno = hypno;
        p->currGrid(g);
        g->currPlantBase = p;
        return p;
    }
};

}  // namespace test
