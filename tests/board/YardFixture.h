#pragma once
#include "board/FrontYard.h"
#include "board/GobalLight.h"
#include "core/CameraControl.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "plants/PlantBase.h"
#include "support/Harness.h"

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
struct YardFixture {
    Harness h;
    SkyManager* sky = h.Make<SkyManager>("SkyManager");
    GobalLight* light = h.Make<GobalLight>("GobalLight");
    LVManager* lvm = h.Make<LVManager>("LVManager");
    MapManager* maps = h.Make<MapManager>("MapManager");
    CameraControl* cam = h.Make<CameraControl>("Main Camera");

    YardFixture() {
        FrontYard::RegisterClass(h.world());
        h.StepFrames(1);  // first frame: the clock's cycle switches on
    }

    // n front yards, stacked 30 apart.
    FrontYard* Build(int n = 1) {
        std::vector<TemplateRef> yards(static_cast<size_t>(n), TemplateRef("FrontYard"));
        maps->CreateMap(yards);
        return static_cast<FrontYard*>(maps->GetMap(0));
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
