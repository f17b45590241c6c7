#pragma once
// A battle of the real game on front yards, made without the start scene or the HUD: the
// managers a battle needs, the yards, plants of the real templates on the cells and basic
// zombies walking in. The battle bench and the battle screenshot build on it.
#include <vector>

#include "board/GobalLight.h"
#include "board/MapBase.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/GameRoot.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace battle {

struct Scene {
    eng::World& world;
    MapManager* maps = nullptr;
    PlantManager* plants = nullptr;
    ZombieManager* zombies = nullptr;
    LVManager* lvm = nullptr;
    CameraControl* cam = nullptr;

    // Managers, classes, `yards` yards of one kind (front yards unless told) by day (yard i
    // centred at (0, 30 i)), the fight on.
    explicit Scene(eng::World& w, int yards = 1, TemplateRef kind = GameConf::Get().FrontYard)
        : Scene(w, std::vector<TemplateRef>(static_cast<size_t>(yards), kind)) {}
    // The same with one yard of each kind listed, in that order.
    Scene(eng::World& w, const std::vector<TemplateRef>& kinds) : world(w) {
        world.MakeCurrent();
        world.Service<eng::AudioSystem>().Open({"dummy"});
        Make<GameManager>("GameManager");
        Make<LV>("LV");
        lvm = Make<LVManager>("LVManager");
        auto* sky = Make<SkyManager>("SkyManager");
        Make<GobalLight>("GobalLight");
        maps = Make<MapManager>("MapManager");
        plants = Make<PlantManager>("PlantManager");
        Make<AudioManager>("AudioManager");
        eng::GameObject* camObj = world.CreateObject("Main Camera");
        camObj->AddComponent<eng::Camera>();
        cam = camObj->AddComponent<CameraControl>();
        zombies = Make<ZombieManager>("ZombieManager");
        RegisterGame(world);
        world.Step(0.01f);
        maps->CreateMap(kinds);
        sky->DirectSetTime(600, false);
        cam->SetPosition(0, 0);
        lvm->currLVState = LVState::Fighting;
    }

    template <class T>
    T* Make(const char* name) {
        return world.CreateObject(name)->AddComponent<T>();
    }

    Grid* Cell(int yard, int column, int lane) const {
        MapBase* map = maps->GetMap(yard);
        if (!map) return nullptr;
        for (Grid* g : map->GridList())
            if (g->Point.x == column && g->Point.y == lane) return g;
        return nullptr;
    }

    // A plant of the kind placed on an empty cell, as the seed bank does.
    PlantBase* Plant(PlantType type, Grid* g) {
        if (!g || g->currPlantBase) return nullptr;
        PlantBase* p = plants->GetNewPlant(type);
        if (!p) return nullptr;
        p->InitForPlace(g, 14 + g->Point.x, false);
        g->currPlantBase = p;
        plants->AddPlant(p);
        return p;
    }

    // A basic zombie standing at x in the lane of the yard; it walks in as the frames run.
    ZombieBase* Zombie(int yard, int lane, float x, ZombieType kind = ZombieType::NormalZombie) {
        Grid* g = Cell(yard, 0, lane);
        ZombieBase* z = g ? zombies->GetNewZombie(kind) : nullptr;
        if (z) zombies->UpdateZombie(kind, z, {x, g->Position.y}, lane);
        return z;
    }
};

}  // namespace battle
