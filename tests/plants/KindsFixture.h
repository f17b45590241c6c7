#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/FrontYard.h"
#include "board/GobalLight.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "game/GameRoot.h"
#include "plants/PlantBase.h"
#include "plants/PlantHooks.h"
#include "plants/PlantManager.h"
#include "support/Harness.h"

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
struct KindsFixture {
    Harness h;
    GameManager* gm = h.Make<GameManager>("GameManager");
    LV* lv = h.Make<LV>("LV");
    LVManager* lvm = h.Make<LVManager>("LVManager");
    SkyManager* sky = h.Make<SkyManager>("SkyManager");
    GobalLight* light = h.Make<GobalLight>("GobalLight");
    MapManager* maps = h.Make<MapManager>("MapManager");
    PlantManager* plants = h.Make<PlantManager>("PlantManager");
    AudioManager* audio = nullptr;

    explicit KindsFixture(int minute = 600) {
        h.world().Service<eng::AudioSystem>().Open({"dummy"});
        audio = h.Make<AudioManager>("AudioManager");
        RegisterGame(h.world());
        h.StepFrames(1);
        maps->CreateMap({TemplateRef("FrontYard")});
        sky->DirectSetTime(minute, false);
    }

    MapBase* Yard() const { return maps->GetMap(0); }
    Grid* Cell(int column, int lane) const {
        for (Grid* g : Yard()->GridList())
            if (g->Point.x == column && g->Point.y == lane) return g;
        return nullptr;
    }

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
