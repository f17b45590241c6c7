#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "game/GameRoot.h"
#include "plants/PlantBase.h"
#include "plants/PlantHooks.h"
#include "support/WorldFixture.h"

namespace test {

// Names parameterised cases by their `name` field.
struct CaseName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return info.param.name;
    }
};

// One front yard by day with the plant registry and every plant class bound: plants of the real
// templates are put on its cells as the seed bank would stack them.
struct KindsFixture : WorldFixture {
    explicit KindsFixture(int minute = 600) {
        Make<GameManager, LV, LVManager, SkyManager, GobalLight, MapManager, PlantManager, AudioManager>();
        RegisterGame(h.world());
        h.StepFrames(1);
        FrontYards();
        sky->DirectSetTime(minute, false);
    }

    MapBase* Yard() const { return maps->GetMap(0); }

    // A fresh plant of the kind placed on the cell: as its main plant when the cell is empty,
    // onto the main plant when that is a carrier, around it when the new plant is a protect
    // plant. Kinds with their own check place themselves.
    PlantBase* Place(PlantType type, Grid* g, int order = 14) {
        PlantBase* p = plants->GetNewPlant(type);
        if (!p) return nullptr;
        PlantBase* main = g->currPlantBase.Get();
        p->InitForPlace(g, order, false);
        if (!p->isHaveSpecialCheck()) {
            if (!main) {
                g->currPlantBase = p;
            } else if (p->isProtectPlant()) {
                p->transform()->SetParent(main->transform());
                main->ProtectPlant = p;
            } else if (main->CanCarryOtherPlant()) {
                p->transform()->SetParent(main->transform());
                main->CarryPlant = p;
            }
        }
        plants->AddPlant(p);
        return p;
    }

    // The picture the body draws in place of its own ("" for its own look).
    static std::string Look(const PlantBase* p) {
        const eng::ClipPlayer* c = p->clipController.Get();
        return c ? c->newSprite().path : "?";
    }
};

}  // namespace test
