#pragma once
#include <functional>
#include <string>

#include "core/GameTypes.h"
#include "engine/base/Vec2.h"
#include "engine/render/Color.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldService.h"

class PlantBase;
struct Grid;

// What the plants ask of the folders built after them (the seed bank of the HUD, the host's
// roster of LAN play). Each slot is set by the folder that owns it; an empty slot means that
// folder is not in this World and the plants go on without it.
struct PlantHooks : eng::WorldService {
    static PlantHooks* Find() {
        eng::World* w = eng::World::Current();
        return w ? w->FindService<PlantHooks>() : nullptr;
    }
    static PlantHooks& Of(eng::World& world) { return world.Service<PlantHooks>(); }

    // Puts a plant of `type` in the place of `plant`, free and quiet (the seed bank's
    // ReplacePlant); returns the new plant or null.
    std::function<PlantBase*(PlantBase* plant, PlantType type)> replacePlant;
    // The seed bank's placement test and placing (CheckPlant, PlantConfirm): the imitater puts
    // the plant it imitates in its cell through them.
    std::function<bool(PlantBase* plant, Grid* grid, int NeedSun, const std::string& PlacePlayer)> checkPlant;
    std::function<bool(PlantBase* plant, Grid* grid, int NeedSun, int SPcode, const std::string& PlacePlayer)>
        plantConfirm;
    // Makes the first cooling card of that kind in the local seed bank ready and tells the peers
    // (ClearCD); false when no card of the kind is cooling. The mint's effect.
    std::function<bool(PlantType type)> clearCD;
    // The effect panel's flash of the screen at a blast (its Spark): colour, seconds, where.
    std::function<void(eng::Color color, float time, eng::Vec2 pos)> spark;
    // On the host: the roster name of the guest on a connection ("" for none). Without it no
    // guest record is applied to a plant. The plants' record handlers set it to the roster's
    // lookup (SocketServer::PlayerOf) unless something set it before.
    std::function<std::string(int conn)> guestPlayer;
};
