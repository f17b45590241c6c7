#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "board/FrontYard.h"
#include "board/GobalLight.h"
#include "board/MapBase.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"
#include "net/PvPSelector.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "plants/PlantManager.h"
#include "support/Harness.h"
#include "zombies/ZombieManager.h"

namespace test {

// The managers of a game World, made the way the game names them. A fixture makes the ones its
// tests need, in the order it needs them (Make<SkyManager, LVManager>()), or takes those an
// existing set-up has made (Collect()); either way they are read through the same fields.
struct WorldFixture {
    Harness h;
    GameManager* gm = nullptr;
    LV* lv = nullptr;
    LVManager* lvm = nullptr;
    SkyManager* sky = nullptr;
    GobalLight* light = nullptr;
    MapManager* maps = nullptr;
    PlantManager* plants = nullptr;
    ZombieManager* zm = nullptr;
    PlayerManager* purse = nullptr;
    PvPSelector* lobby = nullptr;
    SocketServer* server = nullptr;
    SocketClient* client = nullptr;
    CameraControl* cam = nullptr;
    AudioManager* audio = nullptr;

    explicit WorldFixture(float dt = 0.01f) : h(dt) {}

    // Makes each manager named, in order, on an object of its own. The music manager opens the
    // silent audio backend first; the camera is a bare camera controller.
    template <class... T>
    void Make() {
        (MakeOne<T>(), ...);
    }

    // Reads every manager the World holds into the fields.
    void Collect() {
        gm = GameManager::Instance();
        lv = LV::Instance();
        lvm = LVManager::Instance();
        sky = SkyManager::Instance();
        light = GobalLight::Instance();
        maps = MapManager::Instance();
        plants = PlantManager::Instance();
        zm = ZombieManager::Instance();
        purse = PlayerManager::Instance();
        lobby = PvPSelector::Instance();
        server = SocketServer::Instance();
        client = SocketClient::Instance();
        cam = CameraControl::Instance();
        audio = AudioManager::Instance();
    }

    // The basic zombie's classes: its body, its clip's events, the pieces it drops, its charred
    // look and its rise from the ground.
    void RegisterZombieBodies();

    // `n` yards of the front yard template (stacked 30 apart); the first of them.
    FrontYard* FrontYards(int n = 1) {
        maps->CreateMap(std::vector<TemplateRef>(static_cast<size_t>(n), TemplateRef("FrontYard")));
        return static_cast<FrontYard*>(maps->GetMap(0));
    }
    Grid* Cell(int column, int lane, int yard = 0) const {
        for (Grid* g : maps->GetMap(yard)->GridList())
            if (g->Point.x == column && g->Point.y == lane) return g;
        return nullptr;
    }

    void Host() {
        gm->isOnline = true;
        server->isServerOpen = true;
    }
    void Guest() {
        gm->isOnline = true;
        server->isServerOpen = false;
    }
    bool Logged(const std::string& fragment) { return h.world().log().Contains(fragment); }

private:
    template <class T>
    void MakeOne() {
        if constexpr (std::is_same_v<T, GameManager>) gm = h.Make<T>("GameManager");
        else if constexpr (std::is_same_v<T, LV>) lv = h.Make<T>("LV");
        else if constexpr (std::is_same_v<T, LVManager>) lvm = h.Make<T>("LVManager");
        else if constexpr (std::is_same_v<T, SkyManager>) sky = h.Make<T>("SkyManager");
        else if constexpr (std::is_same_v<T, GobalLight>) light = h.Make<T>("GobalLight");
        else if constexpr (std::is_same_v<T, MapManager>) maps = h.Make<T>("MapManager");
        else if constexpr (std::is_same_v<T, PlantManager>) plants = h.Make<T>("PlantManager");
        else if constexpr (std::is_same_v<T, ZombieManager>) zm = h.Make<T>("ZombieManager");
        else if constexpr (std::is_same_v<T, PlayerManager>) purse = h.Make<T>("PlayerManager");
        else if constexpr (std::is_same_v<T, PvPSelector>) lobby = h.Make<T>("PvPSelector");
        else if constexpr (std::is_same_v<T, SocketServer>) server = h.Make<T>("SocketServer");
        else if constexpr (std::is_same_v<T, SocketClient>) client = h.Make<T>("SocketClient");
        else if constexpr (std::is_same_v<T, CameraControl>) cam = h.Make<T>("Main Camera");
        else if constexpr (std::is_same_v<T, AudioManager>) {
            h.world().Service<eng::AudioSystem>().Open({"dummy"});
            audio = h.Make<T>("AudioManager");
        } else static_assert(!sizeof(T), "not a manager of the game World");
    }
};

}  // namespace test
