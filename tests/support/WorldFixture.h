#pragma once
#include <string>
#include <type_traits>
#include <utility>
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

    // The objects of that name active anywhere in the scene (effects taken from the pool and not
    // parked again yet), and how many there are.
    std::vector<eng::GameObject*> ActiveObjects(const std::string& name);
    int Active(const std::string& name) { return static_cast<int>(ActiveObjects(name).size()); }

private:
    template <class T>
    void MakeOne() {
        if constexpr (std::is_same_v<T, AudioManager>) h.world().Service<eng::AudioSystem>().Open({"dummy"});
        auto [field, name] = Slot(static_cast<T*>(nullptr));
        *field = h.Make<T>(name);
    }
    // Where each manager is kept, and the name of its object.
    std::pair<GameManager**, const char*> Slot(GameManager*) { return {&gm, "GameManager"}; }
    std::pair<LV**, const char*> Slot(LV*) { return {&lv, "LV"}; }
    std::pair<LVManager**, const char*> Slot(LVManager*) { return {&lvm, "LVManager"}; }
    std::pair<SkyManager**, const char*> Slot(SkyManager*) { return {&sky, "SkyManager"}; }
    std::pair<GobalLight**, const char*> Slot(GobalLight*) { return {&light, "GobalLight"}; }
    std::pair<MapManager**, const char*> Slot(MapManager*) { return {&maps, "MapManager"}; }
    std::pair<PlantManager**, const char*> Slot(PlantManager*) { return {&plants, "PlantManager"}; }
    std::pair<ZombieManager**, const char*> Slot(ZombieManager*) { return {&zm, "ZombieManager"}; }
    std::pair<PlayerManager**, const char*> Slot(PlayerManager*) { return {&purse, "PlayerManager"}; }
    std::pair<PvPSelector**, const char*> Slot(PvPSelector*) { return {&lobby, "PvPSelector"}; }
    std::pair<SocketServer**, const char*> Slot(SocketServer*) { return {&server, "SocketServer"}; }
    std::pair<SocketClient**, const char*> Slot(SocketClient*) { return {&client, "SocketClient"}; }
    std::pair<CameraControl**, const char*> Slot(CameraControl*) { return {&cam, "Main Camera"}; }
    std::pair<AudioManager**, const char*> Slot(AudioManager*) { return {&audio, "AudioManager"}; }
};

}  // namespace test
